#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "synth_backend.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_sfont_t;

namespace clave::audio {

// FluidSynth playing a General MIDI SoundFont. Loading reads the whole file
// and takes from a fraction of a second to seconds: do it on a thread of its
// own. After that every call is the audio thread's.
//
// FluidSynth starts notes only at the edges of its 64-frame blocks. So that a
// note starts at its exact frame, four synthesisers share the SoundFont with
// their blocks 16 frames apart (and one copy of the SoundFont), and each note goes to the one whose block
// starts where the note does (steps are 2,000 frames apart at 48 kHz, a
// multiple of 16).
class FluidSynthBackend final : public SynthBackend {
public:
    // The SoundFont at `path`, or none with `error` saying why.
    static std::unique_ptr<FluidSynthBackend> load(const std::string& path, int sampleRate, std::string& error);
    ~FluidSynthBackend() override;
    FluidSynthBackend(const FluidSynthBackend&) = delete;
    FluidSynthBackend& operator=(const FluidSynthBackend&) = delete;

    void setInstrument(int channel, int instrument) override;
    void setVolume(int channel, double volume) override;
    void noteOn(int channel, int key, int velocity) override;
    void noteOff(int channel, int key) override;
    void silence(int channel) override;
    void render(float* stereo, std::size_t frames) override;

    static constexpr int kBlock = 64;
    static constexpr int kPhases = 4;

private:
    FluidSynthBackend() = default;
    _fluid_hashtable_t* settings_ = nullptr;
    std::array<_fluid_synth_t*, kPhases> synths_{};
    std::array<int, kPhases> soundFonts_{};
    _fluid_sfont_t* sharedFont_ = nullptr;
    std::int64_t rendered_ = 0;
    std::vector<float> scratch_;  // sized once, when loading
};

// The library writes its warnings to standard error unless told otherwise;
// the app says what matters in its own debug log.
void quietFluidSynthLog();

}  // namespace clave::audio
