/*
 * Computes the geometry of notes, hit marks, a percussion clef and control signs as plain Drawing
 * values in coordinates where y grows downward. Nothing reaches a clip until drawAll passes the
 * finished shapes on, in vector order. Callers may pick single shapes out of a result, so that
 * order matters.
 */
#include "notation_drawings.h"

#include <cmath>
#include <numbers>

namespace clave::content {

namespace {

constexpr double kHeadRx = 6.2, kHeadRy = 4.4;
constexpr double kHeadTilt = -20 * std::numbers::pi / 180;
constexpr double kStemX = 5.5, kStemTop = -30;

// A note head: an ellipse leaning up to the right, as engraved heads do.
Polygon head(double cx, double cy, double scale, const std::string& fill, const Outline& outline = {}) {
    Polygon p;
    p.color = fill;
    p.outline = outline;
    constexpr int kPoints = 20;
    // Rounds to hundredths. At scale 1 around 0, 0 the first point is (5.83, -2.12): the negative
    // tilt lifts the right end.
    auto round = [](double v) { return std::round(v * 100) / 100; };
    for (int i = 0; i < kPoints; ++i) {
        double t = 2 * std::numbers::pi * i / kPoints;
        double x = kHeadRx * std::cos(t), y = kHeadRy * std::sin(t);
        p.points.push_back({round(cx + scale * (x * std::cos(kHeadTilt) - y * std::sin(kHeadTilt))),
                            round(cy + scale * (x * std::sin(kHeadTilt) + y * std::cos(kHeadTilt)))});
    }
    return p;
}

// A flag from the end of a stem; a negative scale mirrors it for a stem down.
Polygon flag(double stemX, double top, double scale, const std::string& ink) {
    static constexpr double kShape[][2] = {{0, 0},   {2.6, 3.6}, {6.4, 7.6},  {8.2, 12.2}, {7.4, 17},
                                           {5.6, 20.5}, {6.3, 16.4}, {6.1, 12.8}, {4.2, 9.8},  {0, 7.2}};
    Polygon p;
    p.color = ink;
    // Only y takes the sign of the scale, so a mirrored flag still flies to the right of its stem.
    for (const auto& [x, y] : kShape) p.points.push_back({stemX + std::fabs(scale) * x, top + scale * y});
    return p;
}

}  // namespace

// The head must stay first: drawNoteHead takes only front() of the result.
std::vector<Drawing> noteDrawing(NoteValue value, double cx, double cy, double scale, const std::string& ink, Stem stem) {
    std::vector<Drawing> out;
    if (value == NoteValue::Half) out.push_back(head(cx, cy, scale, kNoFill, {ink, 1.7 * scale}));
    else out.push_back(head(cx, cy, scale, ink));
    // A stem up rises from the head's right side, a stem down falls from its left.
    double side = stem == Stem::Up ? 1 : -1;
    // One sign flips both axes. At scale 1 around 0, 0, a stem up runs from (5.5, -1.2) to (5.5,
    // -30), a stem down from (-5.5, 1.2) to (-5.5, 30).
    double stemX = cx + side * scale * kStemX, end = cy + side * scale * kStemTop;
    out.push_back(Line{stemX, cy - side * scale * 1.2, stemX, end, 1.3 * scale, ink});
    // The 0.6 shift starts the flag inside the stem's stroke, which reaches 0.65 to each side, so
    // no gap shows.
    if (value == NoteValue::Eighth) out.push_back(flag(stemX - 0.6 * side * scale, end, side * scale, ink));
    return out;
}

std::vector<Drawing> crossHeadDrawing(double cx, double cy, double scale, const std::string& ink) {
    double r = 4.6 * scale;
    return {Line{cx - r, cy - r, cx + r, cy + r, 1.8 * scale, ink}, Line{cx - r, cy + r, cx + r, cy - r, 1.8 * scale, ink}};
}

Drawing hitRing(double cx, double cy, double scale, const std::string& color) {
    double r = 11 * scale;
    return Ellipse{cx - r, cy - r, 2 * r, 2 * r, kNoFill, {color, 2.2 * scale}};
}

std::vector<Drawing> percussionClef(double x, double y, const std::string& ink) {
    return {Rect{x, y - 10, 4, 20, ink}, Rect{x + 8, y - 10, 4, 20, ink}};
}

Drawing playSign(double cx, double cy, double size, const std::string& color) {
    // A third of the width lies left of cx and two thirds right, which puts the triangle's
    // centroid on cx.
    double h = size / 2, w = size * 0.85;
    return Polygon{{{cx - w / 3, cy - h}, {cx + 2 * w / 3, cy}, {cx - w / 3, cy + h}}, color, {}};
}

Drawing stopSign(double cx, double cy, double size, const std::string& color) {
    // The square's side is 0.84 of size.
    double h = size * 0.42;
    return RoundRect{cx - h, cy - h, 2 * h, 2 * h, size * 0.08, color, {}};
}

std::vector<Drawing> pauseSign(double cx, double cy, double size, const std::string& color) {
    // The bars stand 0.2 of size apart: size 20 gives two 5.6 wide bars with a gap of 4. The
    // corner radius does not scale.
    double h = size / 2, w = size * 0.28;
    return {RoundRect{cx - w - size * 0.1, cy - h, w, size, 1.5, color, {}},
            RoundRect{cx + size * 0.1, cy - h, w, size, 1.5, color, {}}};
}

void drawAll(ClipWriter& clip, const std::vector<Drawing>& drawings) {
    for (const Drawing& d : drawings) clip.shape(d);
}

}  // namespace clave::content
