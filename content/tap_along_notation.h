#pragma once

#include <string>
#include <vector>

#include "lessons/note_schedule.h"
#include "notation_drawings.h"

namespace clave::content {

enum class TapAlongKind { Lesson, Rhythm };

// Where one note step is written: its column on its row, its value, and the
// tap notes it arms.
struct WrittenNote {
    int step = 0;
    std::vector<std::string> names;
    int row = 0;
    double x = 0;
    NoteValue value = NoteValue::Quarter;  // by how long it lasts against the movie's usual gap
};

// A row of notes on one staff line, shown from step `from` to step `to` (root
// steps) as the current row, with a "now" mark that moves along it and meets
// each note at its note step.
struct NotationRow {
    int from = 0, to = 0;
    double left = 0, right = 0;  // where the mark starts and ends
    std::vector<std::size_t> notes;  // indices into Notation::notes
};

// The notation of a lesson or rhythm drill: lessons in rows of two bars of
// four beats, the next row shown under the current one; a rhythm drill's
// twenty notes along one line.
struct Notation {
    std::vector<WrittenNote> notes;
    std::vector<NotationRow> rows;
    int beatsPerBar = 0;  // 0: no bar lines (a drill has no metre of its own)
    double barWidth = 0;  // with bar lines: the width of one bar
    double firstBarX = 0;
};

Notation writeNotation(const NoteSchedule& schedule, TapAlongKind kind);

// Where the "now" mark stands on its row at a root step of that row: at each
// note's column at its note step, moving evenly in between.
double nowMarkX(const Notation& notation, const NotationRow& row, int step);

}  // namespace clave::content
