#include "tap_along_notation.h"

#include <algorithm>

#include "lessons/tap_along_names.h"

namespace clave::content {

namespace {

constexpr int kNotesPerLessonRow = 8;  // two bars of four beats
constexpr int kLessonBeatsPerBar = 4;
// How much of a drill's spacing is even rather than timed.
constexpr double kEvenShare = 0.7;
// Between the clef (and a lesson's metre) on the left and the page's edge.
constexpr double kLessonNotesLeft = 74, kRhythmNotesLeft = 52, kNotesRight = 456;

int usualGap(const NoteSchedule& schedule) {
    std::vector<int> gaps;
    for (std::size_t k = 1; k < schedule.noteSteps.size(); ++k)
        gaps.push_back(schedule.noteSteps[k].step - schedule.noteSteps[k - 1].step);
    if (gaps.empty()) return 16;
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    return std::max(1, gaps[gaps.size() / 2]);
}

NoteValue valueOf(int gap, int usual) {
    double ratio = static_cast<double>(gap) / usual;
    if (ratio < 0.75) return NoteValue::Eighth;
    if (ratio >= 1.75) return NoteValue::Half;
    return NoteValue::Quarter;
}

// A drill's notes stand apart by most of an even share of the line and the
// rest in proportion to their gaps in time, as engravers space them: the
// rhythm shows, and no two notes touch.
void spaceAlongOneLine(std::vector<WrittenNote>& notes, double left, double right) {
    if (notes.size() < 2) {
        for (auto& n : notes) n.x = (left + right) / 2;
        return;
    }
    double total = notes.back().step - notes.front().step;
    double width = right - left;
    double even = width / static_cast<double>(notes.size() - 1);
    notes[0].x = left;
    for (std::size_t k = 1; k < notes.size(); ++k)
        notes[k].x = notes[k - 1].x + kEvenShare * even +
                     (1 - kEvenShare) * width * (notes[k].step - notes[k - 1].step) / total;
}

}  // namespace

Notation writeNotation(const NoteSchedule& schedule, TapAlongKind kind) {
    Notation notation;
    int usual = usualGap(schedule);
    const auto& steps = schedule.noteSteps;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        int gap = k + 1 < steps.size() ? steps[k + 1].step - steps[k].step : usual;
        notation.notes.push_back({steps[k].step, steps[k].notes, 0, 0, valueOf(gap, usual)});
    }
    std::size_t perRow = kind == TapAlongKind::Lesson ? kNotesPerLessonRow : std::max<std::size_t>(1, steps.size());
    double left = kind == TapAlongKind::Lesson ? kLessonNotesLeft : kRhythmNotesLeft;
    double slot = (kNotesRight - left) / static_cast<double>(perRow);
    for (std::size_t first = 0; first < notation.notes.size(); first += perRow) {
        NotationRow row;
        for (std::size_t k = first; k < std::min(notation.notes.size(), first + perRow); ++k) {
            row.notes.push_back(k);
            notation.notes[k].row = static_cast<int>(notation.rows.size());
            notation.notes[k].x = left + slot * (static_cast<double>(k - first) + 0.5);
        }
        notation.rows.push_back(std::move(row));
    }
    if (kind == TapAlongKind::Rhythm) {
        spaceAlongOneLine(notation.notes, left + 12, kNotesRight - 12);
    } else {
        notation.beatsPerBar = kLessonBeatsPerBar;
        notation.barWidth = slot * kLessonBeatsPerBar;
        notation.firstBarX = left;
    }
    // Each row is current from halfway between its first note and the last
    // note before it; the first from the first playing step, the last to the exit step.
    for (std::size_t r = 0; r < notation.rows.size(); ++r) {
        NotationRow& row = notation.rows[r];
        row.left = left;
        row.right = kNotesRight;
        const WrittenNote& first = notation.notes[row.notes.front()];
        row.from = r == 0 ? TapAlongSteps::kFirstPlayingStep
                          : (notation.notes[row.notes.front() - 1].step + first.step + 1) / 2;
        if (r > 0) notation.rows[r - 1].to = row.from - 1;
    }
    if (!notation.rows.empty()) notation.rows.back().to = schedule.exitStep;
    return notation;
}

double nowMarkX(const Notation& notation, const NotationRow& row, int step) {
    // The mark's way: the row's left edge, each note at its step, the right edge.
    struct Point {
        double step, x;
    };
    std::vector<Point> way;
    const WrittenNote& first = notation.notes[row.notes.front()];
    const WrittenNote& last = notation.notes[row.notes.back()];
    // Into the row and out of it at the pace it keeps between its notes.
    double pace = last.step > first.step ? (last.x - first.x) / (last.step - first.step) : 1;
    if (pace <= 0) pace = 1;
    double lead = std::min((first.x - row.left) / pace, static_cast<double>(first.step - row.from));
    double tail = std::min((row.right - last.x) / pace, static_cast<double>(row.to - last.step));
    way.push_back({first.step - lead, first.x - lead * pace});
    for (std::size_t k : row.notes) way.push_back({static_cast<double>(notation.notes[k].step), notation.notes[k].x});
    way.push_back({last.step + tail, last.x + tail * pace});
    if (step <= way.front().step) return way.front().x;
    for (std::size_t i = 1; i < way.size(); ++i)
        if (step <= way[i].step) {
            double t = (step - way[i - 1].step) / std::max(1e-9, way[i].step - way[i - 1].step);
            return way[i - 1].x + t * (way[i].x - way[i - 1].x);
        }
    return way.back().x;
}

}  // namespace clave::content
