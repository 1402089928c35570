#pragma once

#include <string>

#include <SDL.h>

#include "runtime/sound_mixer.h"
#include "tone_synth.h"

namespace clave::window {

// Plays the mixer's sounds on the default SDL audio device, as tones from a
// ToneSynth. Without a device it stays silent and says why in error().
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool open() const { return device_ != 0; }
    const std::string& error() const { return error_; }

    // Follows the mixer from now on: each sound that starts plays until it ends.
    void follow(SoundMixer& mixer);

private:
    static void fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    std::string error_;
    ToneSynth synth_{48000};
    SoundMixer* mixer_ = nullptr;
};

}  // namespace clave::window
