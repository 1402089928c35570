#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lessons/note_schedule.h"
#include "runtime/music.h"

namespace clave::content {

enum class Style { Rock, Blues, Funk, Latin };

// One line of a groove: an instrument (a drum of the kit, or the bass or
// the harmony part) and its pattern over one or two bars, a character a cell:
//   drums:   'X' accent, 'x' hit, 'o' ghost note, '.' rest
//   bass:    'R' root, '3' third, '5' fifth, '6' sixth, '7' seventh,
//            '8' octave of the bar's chord; '-' holds the note before
//   harmony: 'X' / 'x' / 'o' the whole chord, loud to soft; '-' holds it
struct GrooveLine {
    enum class Part { Drum, Bass, Harmony };
    Part part;
    int key;  // the drum's key in the General MIDI kit; 0 for bass and harmony
    std::string_view cells;
};

// A style's band: how a bar is divided (16 sixteenths, or 12 swung triplet
// eighths), its instruments and lines.
struct Groove {
    Style style;
    int cellsPerBar;
    int bassProgram;
    int harmonyProgram;
    int guideProgram;
    int harmonyLevel;  // percent of the pattern's velocities: instruments differ in loudness
    std::span<const GrooveLine> lines;
};

const Groove& grooveOf(Style style);

// A lesson's harmony: its key and its sixteen bars, as chords on the degrees
// of that key ("I7 IV7 ...": upper case major, lower case minor, a leading
// 'b' a semitone down; after it "", "5", "6", "7", "maj7" or "9").
struct LessonMusic {
    std::string_view movie;  // "blues3"
    Style style;
    std::string_view key;    // "A", "Eb", ...
    std::string_view bars;
};
std::span<const LessonMusic> lessonMusicRows();
const LessonMusic& lessonMusicOf(std::string_view movie);

// A lesson's beat is the gap between its note steps (16 steps, 90 beats a
// minute at 24 steps a second), its first bar starts on the first note step
// and has a count-in before it; four beats a bar.
inline constexpr int kBeatsPerBar = 4;

// The sound a lesson plays from `startStep`: count-in, fifteen bars of its
// style's band on its chords, a sixteenth holding the home chord, and the
// guide voice on every note step of `schedule` (two notes where the step
// arms two).
Music lessonBacking(const LessonMusic& lesson, const NoteSchedule& schedule, int startStep);
// A rhythm drill's sound from `startStep`: its style's chords, held bar by
// bar on its harmony instrument and bass, under a woodblock guide at each of
// its note steps.
Music rhythmBacking(Style style, const NoteSchedule& schedule, int startStep);
// The confirmation of a hit: a short bright bell.
Music hitSound();
// A note name ("Fs4") sounding on the piano for `steps`.
Music pianoNote(std::string_view note, double steps);

}  // namespace clave::content
