#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/audio/mixer_follower.h"
#include "app/audio/music_engine.h"

namespace clave::window {

// Plays the mixer's sounds on the default SDL audio device through the music
// engine. Without a device it stays silent and says why in error().
class AudioOutput {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kBufferFrames = 512;

    explicit AudioOutput(const std::string& soundFont);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool open() const { return device_ != 0; }
    const std::string& error() const { return error_; }

    // Follows the mixer from now on; the stage's steps from now are the
    // engine's step slots.
    void follow(SoundMixer& mixer, const Stage& stage);
    // After each tick of the stage.
    void afterTick();
    void afterInput();
    // The steps the device has played since follow(), from its frame count.
    std::uint64_t stepsPlayed() const;
    // The ticks the stage must run now, having run `ticksRun` since follow().
    std::uint64_t ticksDue(std::uint64_t ticksRun) const;
    // Once: why the SoundFont is not used, when loading it failed.
    std::optional<std::string> takeSoundFontError();

private:
    static void fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    std::string error_;
    audio::MusicEngine engine_{kSampleRate};
    std::unique_ptr<audio::MixerFollower> follower_;
    bool soundFontErrorTold_ = false;
};

// Keeps the audio libraries from writing to standard error on their own:
// the app says in its debug log what matters.
void quietAudioLibraries();

}  // namespace clave::window
