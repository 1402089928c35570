#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio_clock.h"
#include "music_engine.h"
#include "runtime/music.h"

namespace clave::audio {

// The main thread's half of the music: turns the sounds that play into timed
// notes for the engine. Time is counted in step slots: slot s is the s-th
// step since the engine started, frames s x rate / 24 up to the next slot.
// Notes are sent a little ahead of their frame, so the audio thread has them
// before it gets there.
class MusicScheduler {
public:
    MusicScheduler(MusicEngine& engine, int stepsPerSecond);

    // A sound starts at the first frame of `slot`; its notes are timed from there.
    void started(std::uint64_t group, std::shared_ptr<const Music> music, std::int64_t slot);
    // It stops at the first frame of `slot`: its voices fade out within a buffer.
    void ended(std::uint64_t group, std::int64_t slot);
    // Follows the clip of a sound: `heldTicks` is how many ticks it has stood
    // stopped since the sound started, the last of them in `slot` if it
    // stood stopped in the tick just run. Each held tick moves the notes
    // still to come one slot later; while held, none are sent.
    void follow(std::uint64_t group, int heldTicks, std::int64_t slot);
    // Between ticks: the sound's clip has been stopped (it will hold in
    // `slot`, the next tick's) or played on (it will come to its next step
    // then), so the notes sent ahead are taken back, or sent, before then.
    void expect(std::uint64_t group, bool holding, std::int64_t slot);
    // Sends every note that starts before slot `slot` + the look-ahead ends.
    void sendUpTo(std::int64_t slot);

    // Notes go out this many slots before the slot they start in.
    static constexpr std::int64_t kLookAheadSlots = 2;
    std::size_t playingCount() const { return playing_.size(); }

private:
    struct Playing {
        std::uint64_t group = 0;
        std::shared_ptr<const Music> music;
        std::int64_t startSlot = 0;
        std::int64_t startFrame = 0;  // where its notes are timed from: the start, moved by the held ticks
        std::size_t next = 0;  // the first note not yet sent
        int heldTicks = 0;
        bool holding = false;  // its clip stood stopped in the last tick
        // The last hold: from which frame, and where the notes were timed
        // from then, so the notes it let go are struck again when it ends.
        std::int64_t heldFrom = -1;
        std::int64_t heldStartFrame = 0;
    };
    void strikeAgainWhatTheHoldLetGo(Playing& playing);
    void rewind(Playing& playing, std::int64_t fromFrame);
    std::int64_t frameAt(double steps) const;

    MusicEngine& engine_;
    AudioClock clock_;
    std::vector<Playing> playing_;
};

}  // namespace clave::audio
