#pragma once

#include <vector>

namespace clave {

// The General MIDI drum kit, as an instrument number beside the 128 programs.
inline constexpr int kDrumKit = 128;

// One note of a movie's music, timed in steps from the step that starts its sound.
struct NoteEvent {
    double at = 0;      // steps after the start; a fraction places it between steps
    int instrument = 0; // General MIDI program 0..127, or kDrumKit
    int key = 60;       // MIDI key 0..127
    int velocity = 100; // 1..127
    double length = 1;  // in steps, more than 0
};

// The notes a named sound plays, in time order.
struct Music {
    std::vector<NoteEvent> notes;
};

}  // namespace clave
