#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "audio_command.h"
#include "spsc_queue.h"
#include "synth_backend.h"
#include "tone_synth.h"

namespace clave::audio {

class FluidSynthBackend;

// The audio thread's half of the music: takes timed commands from the main
// thread through a lock-free queue and renders the notes, each at its exact
// frame. render() neither locks nor allocates. Each sound's notes play on
// channels of their own, so stopping it fades just its voices.
class MusicEngine {
public:
    explicit MusicEngine(int sampleRate);
    ~MusicEngine();
    MusicEngine(const MusicEngine&) = delete;
    MusicEngine& operator=(const MusicEngine&) = delete;

    enum class Voice { Loading, SoundFont, Tones };

    // Main thread. Loads the SoundFont on a thread of its own; until it is
    // ready the engine renders silence and keeps its notes, which start
    // (those not yet over) once it is. Without one it plays tones.
    void loadSoundFont(const std::string& path);
    void useTones();
    // Blocks until the SoundFont is loaded or has failed.
    void waitUntilLoaded();
    Voice voice() const;
    // Why the SoundFont could not be used; read once the voice is Tones.
    std::string loadError() const;
    // False when the queue is full and the command was dropped.
    bool send(const AudioCommand& command) { return commands_.push(command); }
    std::uint64_t framesRendered() const { return framesRendered_.load(std::memory_order_acquire); }
    int sampleRate() const { return sampleRate_; }

    // Audio thread: the next `frames` interleaved stereo frames.
    void render(float* stereo, std::size_t frames);

    // A stopped sound fades out over this many frames, then is silent.
    static constexpr std::int64_t kFadeFrames = 256;

private:
    struct Note {
        std::uint64_t group = 0;
        std::int64_t start = 0, end = 0;
        int instrument = 0, key = 0, velocity = 0;
        int channel = -1;
        bool sounding = false;  // pending until then
        bool stop = false;      // a StopGroup waiting for its frame
    };
    struct Channel {
        std::uint64_t group = 0;
        int instrument = -1;
        std::int64_t lastUsed = -1;
        std::int64_t fadeLeft = 0;  // frames of a fade under way
        bool fading = false;
        bool busy = false;
    };

    void take(const AudioCommand& command);
    void switchVoiceIfReady();
    void runDue(std::int64_t now);
    void start(Note& note, std::int64_t now);
    void stopGroup(std::uint64_t group, std::int64_t now);
    void rewind(std::uint64_t group, std::int64_t from);
    int channelIndex(const Channel& channel) const;
    int channelFor(std::uint64_t group, int instrument, std::int64_t now);
    std::int64_t nextChange(std::int64_t now, std::int64_t limit) const;
    void stepFades(std::int64_t frames);

    int sampleRate_;
    SpscQueue<AudioCommand, 4096> commands_;
    std::array<Note, 1024> notes_{};
    std::size_t noteCount_ = 0;
    std::array<Channel, SynthBackend::kChannels> channels_{};
    ToneSynth tones_;
    SynthBackend* backend_ = nullptr;  // none while loading
    std::atomic<std::uint64_t> framesRendered_{0};

    enum class Load { None, Loading, Ready, Failed };
    std::atomic<Load> load_{Load::None};
    std::unique_ptr<FluidSynthBackend> fluid_;
    std::string loadError_;
    std::thread loader_;
};

}  // namespace clave::audio
