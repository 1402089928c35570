#include "notation.h"

#include "notation_drawings.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace clave::content {

namespace {

// The shared note drawings at the size whose head fills a space.
constexpr double kDrawingScalePerHalfSpace = 1 / 4.6;
// What a head reaches left and right of its middle, once tilted.
constexpr double kHeadHalfWidth = 1.28;
constexpr double kWholeHalfWidth = 1.55;
constexpr double kLineWidth = 0.19;  // staff lines
constexpr double kLedgerWidth = 0.28;
constexpr double kLedgerOverhang = 0.6;
// The accidental's middle sits this far left of the head's middle.
constexpr double kAccidentalGap = 2.6;
// The treble clef glyph of the music font: its size and top for a staff, in half-spaces.
constexpr double kClefSize = 11, kClefTop = -1.7, kClefLeft = 0.6;

std::vector<std::pair<double, double>> ellipsePoints(double rx, double ry, double tilt, int n = 24) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < n; ++i) {
        double t = 2 * std::numbers::pi * i / n;
        double x = rx * std::cos(t), y = ry * std::sin(t);
        points.emplace_back(x * std::cos(tilt) - y * std::sin(tilt), x * std::sin(tilt) + y * std::cos(tilt));
    }
    return points;
}

std::vector<std::pair<double, double>> scaled(std::vector<std::pair<double, double>> points, double by, double dx = 0,
                                              double dy = 0) {
    for (auto& [x, y] : points) x = x * by + dx, y = y * by + dy;
    return points;
}

void drawSharp(ClipWriter& clip, double cx, double cy, double hs, const std::string& ink) {
    // Two upright strokes, the right one a little higher, crossed by two
    // thick bars that rise to the right.
    for (double side : {-1.0, 1.0}) {
        double x = cx + side * 0.45 * hs;
        double lift = side * 0.25 * hs;
        clip.shape(Line{x, cy - 2.8 * hs - lift, x, cy + 2.8 * hs - lift, 0.2 * hs, ink});
    }
    for (double y : {cy - 0.95 * hs, cy + 0.95 * hs}) {
        double l = cx - 1.05 * hs, r = cx + 1.05 * hs, rise = 0.45 * hs, thick = 0.55 * hs;
        clip.shape(Polygon{{{l, y + rise}, {r, y - rise}, {r, y - rise + thick}, {l, y + rise + thick}}, ink});
    }
}

void drawFlat(ClipWriter& clip, double cx, double cy, double hs, const std::string& ink) {
    // An upright stroke with a bowl at its foot, thick on its right.
    double stem = cx - 0.7 * hs;
    clip.shape(Line{stem, cy - 4.2 * hs, stem, cy + 1.0 * hs, 0.2 * hs, ink});
    std::vector<std::pair<double, double>> bowl{
        {stem, -0.35 * hs}, {stem + 0.6 * hs, -0.95 * hs}, {stem + 1.3 * hs, -1.05 * hs}, {stem + 1.65 * hs, -0.6 * hs},
        {stem + 1.45 * hs, 0.05 * hs}, {stem, 1.0 * hs},
        // the inner edge, back up
        {stem, 0.6 * hs}, {stem + 0.95 * hs, -0.05 * hs}, {stem + 1.05 * hs, -0.5 * hs}, {stem + 0.7 * hs, -0.65 * hs},
        {stem, -0.1 * hs},
    };
    for (auto& point : bowl) point.second += cy;
    clip.shape(Polygon{bowl, ink});
}

}  // namespace

int diatonicIndex(std::string_view note) {
    static constexpr std::string_view kLetters = "CDEFGAB";
    return (note.back() - '0') * 7 + static_cast<int>(kLetters.find(note.front()));
}

void drawStaff(ClipWriter& clip, const Staff& staff, const std::string& ink) {
    const double hs = staff.halfSpace;
    for (int line = 0; line < 5; ++line) {
        double y = staff.top + 2 * hs * line;
        clip.shape(Line{staff.x, y, staff.x + staff.width, y, kLineWidth * hs, ink});
    }
    clip.label({.x = staff.x + kClefLeft * hs, .y = staff.top + kClefTop * hs, .text = "\U0001D11E",
                .size = kClefSize * hs, .color = ink, .font = Font::Music});
}

void drawNote(ClipWriter& clip, std::string_view note, double hs, StaffNote value, const std::string& ink, double x0,
              double y0) {
    const int index = diatonicIndex(note);
    const double ledgerHalf = (value == StaffNote::Whole ? kWholeHalfWidth : kHeadHalfWidth) * hs + kLedgerOverhang * hs;
    auto ledgerAt = [&](int ledger) {
        double y = y0 + hs * (index - ledger);
        clip.shape(Line{x0 - ledgerHalf, y, x0 + ledgerHalf, y, kLedgerWidth * hs, ink});
    };
    for (int ledger = kTopLineIndex + 2; ledger <= index; ledger += 2) ledgerAt(ledger);
    for (int ledger = kBottomLineIndex - 2; ledger >= index; ledger -= 2) ledgerAt(ledger);

    if (value == StaffNote::Whole) {
        // An open head, wide and thick at its sides: the outer edge one way
        // round, the hole the other way, so the staff shows through the hole.
        auto ring = scaled(ellipsePoints(kWholeHalfWidth, 1.0, -0.12), hs, x0, y0);
        auto hole = scaled(ellipsePoints(0.62, 0.82, -0.9), hs, x0, y0);
        ring.push_back(ring.front());
        ring.insert(ring.end(), hole.rbegin(), hole.rend());
        ring.push_back(hole.back());
        clip.shape(Polygon{ring, ink});
    } else {
        Stem stem = index < kMiddleLineIndex ? Stem::Up : Stem::Down;
        drawAll(clip, noteDrawing(NoteValue::Quarter, x0, y0, hs * kDrawingScalePerHalfSpace, ink, stem));
    }
    if (note.size() == 3) {
        double cx = x0 - (kHeadHalfWidth + kAccidentalGap) * hs;
        if (note[1] == 's') drawSharp(clip, cx, y0, hs, ink);
        else drawFlat(clip, cx, y0, hs, ink);
    }
}

void drawNoteHead(ClipWriter& clip, double hs, const std::string& color) {
    // The first drawing of a note is its head.
    clip.shape(noteDrawing(NoteValue::Quarter, 0, 0, hs * kDrawingScalePerHalfSpace, color).front());
}

double noteLeftExtent(std::string_view note, double hs) {
    return (note.size() == 3 ? kHeadHalfWidth + kAccidentalGap + 1.1 : kHeadHalfWidth + kLedgerOverhang) * hs;
}

}  // namespace clave::content
