#pragma once

#include <cstdint>

namespace clave::audio {

// What the main thread asks of the audio thread, timed in frames from the
// start of the engine's output. A group is one playing sound of the mixer.
struct AudioCommand {
    // Rewind: the group's notes that start at or after `start` are dropped
    // (its clip stopped before them; they are sent again when it plays on),
    // and those still held then are let go there.
    enum class Kind : std::uint8_t { Note, StopGroup, Rewind };
    Kind kind = Kind::Note;
    std::uint64_t group = 0;
    std::int64_t start = 0;  // the frame it takes effect at
    std::int64_t end = 0;    // Note: the frame its key is let go
    std::int16_t instrument = 0;
    std::int8_t key = 0;
    std::int8_t velocity = 0;
};

}  // namespace clave::audio
