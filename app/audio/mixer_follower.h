#pragma once

#include <cstdint>
#include <memory>

#include "music_scheduler.h"
#include "runtime/sound_mixer.h"
#include "runtime/stage.h"

namespace clave::audio {

// Plays the mixer's sounds through an engine: each sound that starts plays
// its movie's music for that name (a sound without any sounds a piano note
// picked from its name) until the mixer ends it. Steps of the stage from the
// follower's start are the engine's step slots.
class MixerFollower {
public:
    MixerFollower(SoundMixer& mixer, const Stage& stage, MusicEngine& engine);
    ~MixerFollower();
    MixerFollower(const MixerFollower&) = delete;
    MixerFollower& operator=(const MixerFollower&) = delete;

    // After each tick of the stage: sends the notes due soon.
    void afterTick();
    // Between ticks, after input that may have stopped or played a clip
    // whose sounds follow it: the window's audio then gets the change a
    // step ahead, as it gets the notes.
    void afterInput();
    // The first frame of the step the stage is in (inside a tick) or will
    // show next (between ticks).
    std::int64_t slotNow() const;

private:
    std::shared_ptr<const Music> musicOf(const SoundMixer::Sound& sound) const;

    SoundMixer& mixer_;
    const Stage& stage_;
    MusicScheduler scheduler_;
    std::uint64_t firstTick_;
};

}  // namespace clave::audio
