#pragma once

#include <cstddef>

namespace clave::audio {

// What makes the sound of the engine's notes, on sixteen channels. Called on
// the audio thread only: no call may lock or allocate.
class SynthBackend {
public:
    static constexpr int kChannels = 16;
    virtual ~SynthBackend() = default;
    // instrument: a General MIDI program 0..127, or 128 for the drum kit.
    virtual void setInstrument(int channel, int instrument) = 0;
    // 0..1; a change takes effect smoothly within the next few frames.
    virtual void setVolume(int channel, double volume) = 0;
    virtual void noteOn(int channel, int key, int velocity) = 0;
    virtual void noteOff(int channel, int key) = 0;
    // Ends every voice of the channel at once; used once its volume is 0.
    virtual void silence(int channel) = 0;
    // Adds nothing to: writes `frames` interleaved stereo frames in -1..1.
    virtual void render(float* stereo, std::size_t frames) = 0;
};

}  // namespace clave::audio
