#pragma once

#include <cstdint>
#include <memory>

#include "class_registry.h"
#include "debug_log.h"
#include "event_queue.h"
#include "movie_library.h"
#include "random_source.h"
#include "sound_mixer.h"
#include "stage.h"
#include "url_opener.h"

namespace clave {

struct RuntimeOptions {
    std::unique_ptr<MovieSource> movies;
    std::unique_ptr<UrlOpener> opener;  // a recording one when none is given
    std::uint64_t seed = 1;
};

// Everything a display object can reach: the stage and the platform services.
class Runtime {
public:
    // How deeply step scripts may send clips inside each other's sends.
    static constexpr int kMaxSendDepth = 64;

    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    DebugLog& log() { return log_; }
    EventQueue& events() { return events_; }
    ClassRegistry& classes() { return classes_; }
    MovieLibrary& movies() { return *movies_; }
    SoundMixer& mixer() { return mixer_; }
    RandomSource& random() { return random_; }
    UrlOpener& opener() { return *opener_; }
    Stage& stage() { return *stage_; }

    int& sendDepth() { return sendDepth_; }

private:
    DebugLog log_;
    EventQueue events_;
    ClassRegistry classes_;
    SoundMixer mixer_;
    RandomSource random_;
    std::unique_ptr<UrlOpener> opener_;
    std::unique_ptr<MovieLibrary> movies_;
    std::unique_ptr<Stage> stage_;
    int sendDepth_ = 0;
};

}  // namespace clave
