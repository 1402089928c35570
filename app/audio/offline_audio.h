#pragma once

#include <string>
#include <vector>

#include "mixer_follower.h"
#include "music_engine.h"
#include "wav_writer.h"

namespace clave::audio {

// Renders what the window's audio would play into a WAV file, one step of
// frames (2,000 at 48 kHz) after each tick of the stage. The SoundFont is
// loaded before the first tick, so the same ticks give the same samples.
class OfflineAudio {
public:
    static constexpr int kSampleRate = 48000;

    OfflineAudio(SoundMixer& mixer, const Stage& stage, const std::string& path, const std::string& soundFont);

    bool good() const { return wav_.good(); }
    // Why the SoundFont is not used, or empty.
    const std::string& soundFontError() const { return soundFontError_; }
    void afterTick();
    // After input between ticks, as the window does.
    void afterInput() { follower_.afterInput(); }
    bool close() { return wav_.close(); }

private:
    MusicEngine engine_;
    MixerFollower follower_;
    WavWriter wav_;
    std::string soundFontError_;
    std::vector<float> buffer_;
};

}  // namespace clave::audio
