#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "synth_backend.h"

namespace clave::audio {

// The pitch in hertz of a note name such as "E4", "Fs4", "Gb5" or "C#3",
// alone or after a prefix ending in '_' ("nota_E4"); none for other names.
std::optional<double> notePitch(std::string_view name);
// The MIDI key of a sound of that name: a note's own key, else one picked
// from the name (C4 to B5), the same every run.
int soundKey(std::string_view name);
double keyPitch(int key);

// Plain synthesised tones, for when no SoundFont can be loaded: each note a
// decaying sine at its key's pitch (a drum a short low thump), mixed into
// both channels. It holds a fixed number of voices and never allocates.
class ToneSynth final : public SynthBackend {
public:
    explicit ToneSynth(int sampleRate);

    void setInstrument(int channel, int instrument) override;
    void setVolume(int channel, double volume) override;
    void noteOn(int channel, int key, int velocity) override;
    void noteOff(int channel, int key) override;
    void silence(int channel) override;
    void render(float* stereo, std::size_t frames) override;
    std::size_t voiceCount() const;

private:
    struct Voice {
        bool used = false;
        int channel = 0;
        int key = 0;
        bool drum = false;
        double level = 0;
        double step = 0;       // phase increment a frame, in cycles
        double phase = 0;      // in cycles
        std::size_t age = 0;   // frames since it started
        double release = 1;    // 1 while held, falling to 0 once let go
        bool letGo = false;
    };
    float sample(Voice& voice);

    int sampleRate_;
    std::array<Voice, 64> voices_{};
    std::array<int, kChannels> instruments_{};
    std::array<double, kChannels> volumes_{};
    std::array<double, kChannels> targetVolumes_{};
};

}  // namespace clave::audio
