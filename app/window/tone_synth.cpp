/*
 * Turns sound names into decaying sine tones and mixes them into one stream. start() adds a voice
 * whose pitch comes from the name, stop() only marks voices, and render() advances the voices
 * sample by sample, then drops those that have faded out. A stopped voice therefore stays in the
 * list until a later render() finishes its fade. Nothing here locks the list, so callers on
 * different threads must take turns.
 */
#include "tone_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace clave::window {

namespace {

constexpr double kReleaseSeconds = 0.008;
constexpr double kAttackSeconds = 0.004;
constexpr double kToneLevel = 0.25;
constexpr double kBackingLevel = 0.08;
// A blues bass line, a quarter of a second a note: A2 C3 D3 E3 D3 C3.
constexpr std::array<int, 6> kBackingNotes{45, 48, 50, 52, 50, 48};
constexpr double kBackingNoteSeconds = 0.25;

double midiPitch(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace

// "nota_Fs4" is cut to "Fs4": F is 5, the sharp makes 6, and octave 4 gives 12 * 5 + 6 = 66, about
// 370 Hz.
std::optional<double> notePitch(std::string_view name) {
    if (auto cut = name.rfind('_'); cut != std::string_view::npos) name.remove_prefix(cut + 1);
    if (name.empty()) return std::nullopt;
    static constexpr std::array<int, 7> kSemitones{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitones[static_cast<std::size_t>(name[0] - 'A')];
    std::size_t i = 1;
    if (i < name.size() && (name[i] == 's' || name[i] == '#')) ++semitone, ++i;
    else if (i < name.size() && name[i] == 'b') --semitone, ++i;
    // Exactly one octave digit must be left, so "E", "E10" and "E4x" are not notes.
    if (i == name.size() || name.size() - i > 1 || name[i] < '0' || name[i] > '8') return std::nullopt;
    int octave = name[i] - '0';
    return midiPitch(12 * (octave + 1) + semitone);
}

double soundPitch(std::string_view name) {
    if (auto pitch = notePitch(name)) return *pitch;
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return midiPitch(60 + static_cast<int>(hash % 24));  // C4 to B5
}

ToneSynth::ToneSynth(int sampleRate) : sampleRate_(sampleRate) {}

void ToneSynth::start(std::uint64_t id, std::string_view name) {
    Voice voice;
    voice.id = id;
    voice.backing = name == "backing";
    voice.pitch = soundPitch(name);
    voices_.push_back(voice);
}

void ToneSynth::stop(std::uint64_t id) {
    for (Voice& v : voices_)
        if (v.id == id) v.stopping = true;
}

void ToneSynth::stopAll() {
    for (Voice& v : voices_) v.stopping = true;
}

float ToneSynth::sample(Voice& v) {
    double t = static_cast<double>(v.age) / sampleRate_;
    double level = 0;
    double pitch = v.pitch;
    if (v.backing) {
        auto note = static_cast<std::size_t>(t / kBackingNoteSeconds);
        pitch = midiPitch(kBackingNotes[note % kBackingNotes.size()]);
        double inNote = t - static_cast<double>(note) * kBackingNoteSeconds;
        // The level restarts from zero at each bass note and decays to about a fifth of its peak
        // by the note's end.
        level = kBackingLevel * std::exp(-6.0 * inNote) * std::min(1.0, inNote / kAttackSeconds);
    } else {
        level = kToneLevel * std::exp(-3.0 * t) * std::min(1.0, t / kAttackSeconds);
    }
    // At 48,000 samples a second the fade takes about 384 samples, wherever the tone's own decay
    // stands.
    if (v.stopping) v.release = std::max(0.0, v.release - 1.0 / (kReleaseSeconds * sampleRate_));
    double value = level * v.release * std::sin(2 * std::numbers::pi * v.phase);
    v.phase += pitch / sampleRate_;
    // Keeping only the fraction of a cycle leaves the sine unchanged and its precision steady
    // however long the voice lasts.
    v.phase -= std::floor(v.phase);
    ++v.age;
    return static_cast<float>(value);
}

void ToneSynth::render(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        double mixed = 0;
        for (Voice& v : voices_) mixed += sample(v);
        // Five new tones at 0.25 each could reach 1.25, beyond the output range.
        out[i] = static_cast<float>(std::clamp(mixed, -1.0, 1.0));
    }
    std::erase_if(voices_, [](const Voice& v) { return v.stopping && v.release <= 0; });
}

}  // namespace clave::window
