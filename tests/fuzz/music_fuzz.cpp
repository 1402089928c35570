// The music events of movie files: an accepted movie is loaded and played,
// each object that answers clicks is clicked once (a lesson's start button
// sets its music going), and what its sounds play is rendered through the
// music engine after every tick, as the window's audio renders it. Every
// sample is finite and within -1..1, and once every sound is stopped the
// engine falls silent within a few steps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/mixer_follower.h"
#include "app/audio/music_engine.h"
#include "fuzz_check.h"
#include "one_movie_runtime.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"

namespace {

constexpr int kSampleRate = 48000;
constexpr std::size_t kFramesPerStep = kSampleRate / clave::Stage::kStepsPerSecond;
constexpr int kTicks = 24;
constexpr std::size_t kMaxClicks = 16;
// Steps after every sound stopped by which the engine must be silent: the
// notes already sent ahead, then the fade.
constexpr int kStepsToSilence = 4;

void collectArmed(clave::DisplayObject& object, std::vector<std::shared_ptr<clave::DisplayObject>>& out) {
    std::vector<clave::DisplayObject*> stack{&object};
    while (!stack.empty() && out.size() < kMaxClicks) {
        clave::DisplayObject* o = stack.back();
        stack.pop_back();
        if (o->handlerCount() > 0) out.push_back(o->shared_from_this());
        if (o->isContainer())
            for (const auto& child : static_cast<clave::Container*>(o)->children()) stack.push_back(child.get());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OneMovieRuntime session(data, size);
    clave::Runtime& runtime = session.runtime;
    if (runtime.movies().definition("m") == nullptr) return 0;

    // Tones rather than the SoundFont: the same notes, channels and fades,
    // quick to start for every input.
    clave::audio::MusicEngine engine(kSampleRate);
    engine.useTones();
    clave::audio::MixerFollower follower(runtime.mixer(), runtime.stage(), engine);
    std::vector<float> buffer(2 * kFramesPerStep);
    auto step = [&] {
        runtime.stage().frame();
        follower.afterTick();
        engine.render(buffer.data(), kFramesPerStep);
        bool silent = true;
        for (float sample : buffer) {
            FUZZ_CHECK(std::isfinite(sample) && sample >= -1.0f && sample <= 1.0f);
            silent = silent && sample == 0.0f;
        }
        return silent;
    };

    auto loader = clave::Loader::addToStage(runtime, "", "m");
    for (int tick = 0; tick < kTicks; ++tick) step();
    std::vector<std::shared_ptr<clave::DisplayObject>> armed;
    collectArmed(runtime.stage().root(), armed);
    for (const auto& object : armed) {
        if (object->onStage()) runtime.stage().click(*object);
        step();
    }
    for (int tick = 0; tick < kTicks; ++tick) step();

    runtime.mixer().stopAll();
    bool silent = false;
    for (int tick = 0; tick < kStepsToSilence; ++tick) silent = step();
    FUZZ_CHECK(silent || !runtime.mixer().playing().empty());

    // Clips go before the device whose services their handlers reach.
    runtime.stage().root().removeChild(loader.get());
    loader.reset();
    session.device.reset();
    return 0;
}
