/*
 * Turns note names into MIDI keys and pitches, and plays keys as decaying sines from a fixed pool
 * of voices. noteOn fills a voice, render sums the used voices frame by frame through sample, and
 * sample frees a voice once its release has run out. setVolume only sets a target, which render
 * then approaches.
 */
#include "tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/music.h"

namespace clave::audio {

namespace {

constexpr double kReleaseSeconds = 0.008;
constexpr double kAttackSeconds = 0.004;
constexpr double kToneLevel = 0.2;
// A change from 0 to 1 is spread over 128 frames, which avoids the click of a sudden jump.
constexpr double kVolumeGlidePerFrame = 1.0 / 128;

}  // namespace

// Key 69 is A4 at 440 Hz and twelve keys double the pitch, so key 81 gives 880 Hz.
double keyPitch(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

namespace {
// "nota_Fs4" is cut to "Fs4": F is 5, the sharp makes it 6, and octave 4 adds 12 * 5, giving key
// 66.
std::optional<int> noteKey(std::string_view name) {
    if (auto cut = name.rfind('_'); cut != std::string_view::npos) name.remove_prefix(cut + 1);
    if (name.empty()) return std::nullopt;
    static constexpr std::array<int, 7> kSemitones{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitones[static_cast<std::size_t>(name[0] - 'A')];
    std::size_t i = 1;
    if (i < name.size() && (name[i] == 's' || name[i] == '#')) ++semitone, ++i;
    else if (i < name.size() && name[i] == 'b') --semitone, ++i;
    // One digit from 0 to 8 must end the name, so "E" and "E10" are no notes.
    if (i == name.size() || name.size() - i > 1 || name[i] < '0' || name[i] > '8') return std::nullopt;
    return 12 * (name[i] - '0' + 1) + semitone;
}
}  // namespace

std::optional<double> notePitch(std::string_view name) {
    if (auto key = noteKey(name)) return keyPitch(*key);
    return std::nullopt;
}

int soundKey(std::string_view name) {
    if (auto key = noteKey(name)) return *key;
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // The remainder is 0 to 23, so the key stays within 60 to 83.
    return 60 + static_cast<int>(hash % 24);
}

ToneSynth::ToneSynth(int sampleRate) : sampleRate_(sampleRate) {
    volumes_.fill(1);
    targetVolumes_.fill(1);
}

void ToneSynth::setInstrument(int channel, int instrument) { instruments_[static_cast<std::size_t>(channel)] = instrument; }

void ToneSynth::setVolume(int channel, double volume) { targetVolumes_[static_cast<std::size_t>(channel)] = volume; }

void ToneSynth::noteOn(int channel, int key, int velocity) {
    // A full synth takes the oldest voice; so does this one.
    Voice* slot = &voices_[0];
    // A free voice ends the search at once; the ages decide only when all 64 are in use.
    for (Voice& v : voices_) {
        if (!v.used) {
            slot = &v;
            break;
        }
        if (v.age > slot->age) slot = &v;
    }
    Voice voice;
    voice.used = true;
    voice.channel = channel;
    voice.key = key;
    voice.drum = instruments_[static_cast<std::size_t>(channel)] == kDrumKit;
    voice.level = kToneLevel * velocity / 127.0;
    voice.step = (voice.drum ? keyPitch(key - 24) : keyPitch(key)) / sampleRate_;
    *slot = voice;
}

// Lets go of each voice holding this key, repeated notes included. They stay in use until sample
// has faded them out.
void ToneSynth::noteOff(int channel, int key) {
    for (Voice& v : voices_)
        if (v.used && v.channel == channel && v.key == key) v.letGo = true;
}

void ToneSynth::silence(int channel) {
    for (Voice& v : voices_)
        if (v.channel == channel) v.used = false;
}

float ToneSynth::sample(Voice& v) {
    double t = static_cast<double>(v.age) / sampleRate_;
    double decay = v.drum ? std::exp(-30.0 * t) : std::exp(-3.0 * t);
    double level = v.level * decay * std::min(1.0, t / kAttackSeconds);
    // At 48 kHz the release drops by 1/384 a frame, reaching 0 after about 8 ms.
    if (v.letGo) v.release = std::max(0.0, v.release - 1.0 / (kReleaseSeconds * sampleRate_));
    double value = level * v.release * volumes_[static_cast<std::size_t>(v.channel)] *
                   std::sin(2 * std::numbers::pi * v.phase);
    v.phase += v.step;
    v.phase -= std::floor(v.phase);
    ++v.age;
    if (v.letGo && v.release <= 0) v.used = false;
    return static_cast<float>(value);
}

void ToneSynth::render(float* stereo, std::size_t frames) {
    // Nothing sounds, so the volumes can jump to their targets without a glide being heard.
    if (voiceCount() == 0) {
        std::fill(stereo, stereo + 2 * frames, 0.0f);
        volumes_ = targetVolumes_;
        return;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::size_t c = 0; c < volumes_.size(); ++c) {
            double gap = targetVolumes_[c] - volumes_[c];
            volumes_[c] += std::clamp(gap, -kVolumeGlidePerFrame, kVolumeGlidePerFrame);
        }
        double mixed = 0;
        for (Voice& v : voices_)
            if (v.used) mixed += sample(v);
        // Six fresh voices at full velocity could add up to nearly 1.2, hence the clamp.
        auto value = static_cast<float>(std::clamp(mixed, -1.0, 1.0));
        stereo[2 * i] = value;
        stereo[2 * i + 1] = value;
    }
}

std::size_t ToneSynth::voiceCount() const {
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.used; }));
}

}  // namespace clave::audio
