#include "fluid_synth_backend.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fluidsynth.h>

#include "runtime/music.h"

namespace clave::audio {

namespace {
// Loud enough for a full band in a lesson, with room left before clipping.
constexpr double kGain = 0.42;
constexpr int kPolyphony = 128;
constexpr std::size_t kScratchFrames = 1024;
constexpr int kPhaseFrames = FluidSynthBackend::kBlock / FluidSynthBackend::kPhases;

// Where an instrument sits between left (0) and right (127): the band's chords
// a little left, mallets (the guide voice) a little right, so each is heard
// apart; drums, bass, piano and the rest in the middle.
int panOf(int instrument) {
    bool chords = instrument == 7 || (instrument >= 16 && instrument <= 31);
    bool mallets = instrument >= 8 && instrument <= 15;
    return chords ? 40 : mallets ? 88 : 64;
}
}  // namespace

void quietFluidSynthLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
}

std::unique_ptr<FluidSynthBackend> FluidSynthBackend::load(const std::string& path, int sampleRate, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no SoundFont at " + path;
        return nullptr;
    }
    quietFluidSynthLog();
    std::unique_ptr<FluidSynthBackend> backend(new FluidSynthBackend);
    fluid_settings_t* settings = backend->settings_ = new_fluid_settings();
    if (settings == nullptr) {
        error = "cannot start FluidSynth";
        return nullptr;
    }
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings, "synth.gain", kGain);
    fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
    fluid_settings_setint(settings, "synth.midi-channels", kChannels);
    // One thread uses it, so its own locks are not needed; no chorus or
    // reverb tail, so a stopped sound is silent at once.
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    backend->scratch_.assign(2 * kScratchFrames, 0.0f);
    for (int p = 0; p < kPhases; ++p) {
        fluid_synth_t* synth = backend->synths_[static_cast<std::size_t>(p)] = new_fluid_synth(settings);
        if (synth == nullptr) {
            error = "cannot start FluidSynth";
            return nullptr;
        }
        // The first reads the file; the others share what it read.
        int font = p == 0 ? fluid_synth_sfload(synth, path.c_str(), 1)
                          : fluid_synth_add_sfont(synth, backend->sharedFont_);
        if (font == FLUID_FAILED) {
            error = "cannot read the SoundFont " + path;
            return nullptr;
        }
        if (p == 0) backend->sharedFont_ = fluid_synth_get_sfont_by_id(synth, font);
        backend->soundFonts_[static_cast<std::size_t>(p)] = font;
        // Synth p's blocks start at frames p x 16 (mod 64) of the output.
        int lead = (kBlock - p * kPhaseFrames) % kBlock;
        if (lead > 0) fluid_synth_write_float(synth, lead, backend->scratch_.data(), 0, 2, backend->scratch_.data(), 1, 2);
    }
    return backend;
}

FluidSynthBackend::~FluidSynthBackend() {
    // The SoundFont belongs to the first synth: the others let go of it first.
    for (std::size_t p = synths_.size(); p-- > 0;) {
        if (synths_[p] == nullptr) continue;
        if (p > 0 && sharedFont_ != nullptr) fluid_synth_remove_sfont(synths_[p], sharedFont_);
        delete_fluid_synth(synths_[p]);
    }
    if (settings_ != nullptr) delete_fluid_settings(settings_);
}

void FluidSynthBackend::setInstrument(int channel, int instrument) {
    bool drums = instrument == kDrumKit;
    for (std::size_t p = 0; p < synths_.size(); ++p) {
        fluid_synth_set_channel_type(synths_[p], channel, drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        fluid_synth_program_select(synths_[p], channel, soundFonts_[p], drums ? 128 : 0, drums ? 0 : instrument);
        fluid_synth_cc(synths_[p], channel, 10, panOf(instrument));
    }
}

void FluidSynthBackend::setVolume(int channel, double volume) {
    // Channel volume follows a squared curve: this makes the loudness fall evenly.
    int value = static_cast<int>(std::lround(127 * std::sqrt(std::clamp(volume, 0.0, 1.0))));
    for (fluid_synth_t* synth : synths_) fluid_synth_cc(synth, channel, 7, value);
}

void FluidSynthBackend::noteOn(int channel, int key, int velocity) {
    // The synth whose next block starts soonest; for a note on the 16-frame
    // grid, exactly now.
    auto phase = static_cast<std::size_t>(((rendered_ + kPhaseFrames - 1) / kPhaseFrames) % kPhases);
    fluid_synth_noteon(synths_[phase], channel, key, velocity);
}

void FluidSynthBackend::noteOff(int channel, int key) {
    for (fluid_synth_t* synth : synths_) fluid_synth_noteoff(synth, channel, key);
}

void FluidSynthBackend::silence(int channel) {
    for (fluid_synth_t* synth : synths_) fluid_synth_all_sounds_off(synth, channel);
}

void FluidSynthBackend::render(float* stereo, std::size_t frames) {
    rendered_ += static_cast<std::int64_t>(frames);
    while (frames > 0) {
        std::size_t count = std::min(frames, kScratchFrames);
        int n = static_cast<int>(count);
        fluid_synth_write_float(synths_[0], n, stereo, 0, 2, stereo, 1, 2);
        for (std::size_t p = 1; p < synths_.size(); ++p) {
            fluid_synth_write_float(synths_[p], n, scratch_.data(), 0, 2, scratch_.data(), 1, 2);
            for (std::size_t i = 0; i < 2 * count; ++i) stereo[i] += scratch_[i];
        }
        stereo += 2 * count;
        frames -= count;
    }
}

}  // namespace clave::audio
