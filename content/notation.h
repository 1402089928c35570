#pragma once

#include <string>
#include <string_view>

#include "movie_writer.h"

namespace clave::content {

// Staff notation drawn with shapes: a five-line staff with its treble clef,
// and notes with their heads, stems, ledger lines and accidentals. Sizes are
// in half-spaces, the distance from a line to the next space.

// A note's place on the staff counted in diatonic steps: C4 is 28, D4 29, ...
// "Fs4" and "Gb4" stand where F4 and G4 stand.
int diatonicIndex(std::string_view note);

inline constexpr int kBottomLineIndex = 4 * 7 + 2;  // E4
inline constexpr int kMiddleLineIndex = 4 * 7 + 6;  // B4
inline constexpr int kTopLineIndex = 5 * 7 + 3;     // F5

struct Staff {
    double x = 0, top = 0;  // the top line's left end
    double width = 0;
    double halfSpace = 5;
    // Where a note's head stands, from the top line down.
    double noteY(std::string_view note) const { return top + halfSpace * (kTopLineIndex - diatonicIndex(note)); }
};

// The five lines and the treble clef at their left end.
void drawStaff(ClipWriter& clip, const Staff& staff, const std::string& ink);

enum class StaffNote {
    Quarter,  // a filled head with its stem
    Whole,    // an open head, no stem
};

// A note drawn around the middle of its head, at x, y in the clip: the
// ledger lines it needs, the head, the stem (up below the middle line, down
// from it on), and a sharp or flat at full size before the head.
void drawNote(ClipWriter& clip, std::string_view note, double halfSpace, StaffNote value, const std::string& ink,
              double x = 0, double y = 0);
// The head alone, filled: to light a note up over its drawing.
void drawNoteHead(ClipWriter& clip, double halfSpace, const std::string& color);

// How far a note's drawing reaches left of its head's middle, with its accidental.
double noteLeftExtent(std::string_view note, double halfSpace);

}  // namespace clave::content
