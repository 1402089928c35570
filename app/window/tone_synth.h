#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace clave::window {

// The pitch in hertz of a note name such as "E4", "Fs4", "Gb5" or "C#3",
// alone or after a prefix ending in '_' ("nota_E4"); none for other names.
std::optional<double> notePitch(std::string_view name);

// The pitch a sound of that name plays at: a note's own pitch, else one picked
// from the name, the same every run.
double soundPitch(std::string_view name);

// Makes the tones of the sounds that play: one voice per sound, mixed into
// mono samples. Sounds are names only, so each is a short synthesised tone;
// "backing" is a soft repeating bass line until it is stopped.
class ToneSynth {
public:
    explicit ToneSynth(int sampleRate);

    void start(std::uint64_t id, std::string_view name);
    // The voice fades out over a few milliseconds, so it ends without a click.
    void stop(std::uint64_t id);
    void stopAll();
    // Writes `frames` samples in -1..1.
    void render(float* out, std::size_t frames);
    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        std::uint64_t id = 0;
        bool backing = false;
        double pitch = 0;
        double phase = 0;        // in cycles
        std::size_t age = 0;     // samples since it started
        double release = 1;      // 1 while held, falling to 0 once stopped
        bool stopping = false;
    };
    float sample(Voice& voice);

    int sampleRate_;
    std::vector<Voice> voices_;
};

}  // namespace clave::window
