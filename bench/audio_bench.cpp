#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_classes.h"
#include "app/audio/mixer_follower.h"
#include "app/audio/music_engine.h"
#include "app/audio/sound_font.h"
#include "app/headless_driver.h"
#include "platform/device.h"
#include "runtime/loader.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"

namespace clave {
namespace {

// The app's busiest sound: the main menu on the phone with a blues lesson
// opened from it and playing, its full band and guide voice.
constexpr const char* kMenuWithALesson =
    "tick\nclick movie/content/button_1\ntick 2\nclick movie/content/main/content/btn_zoom_esp\n"
    "click movie/content/main/content/btn_esp\ntick\ntap 119 71\ntap 36 107\ntick 3\ntap 70 562\ntick 40\n";

// One iteration renders one second of it (24 ticks of 2,000 frames at
// 48 kHz) through the music engine with the SoundFont, as the audio thread
// would; the stage's own ticks are not counted. The goal: at most 5% of a
// second, 50 ms, an iteration.
void BM_RenderOneSecondOfTheMenuWithALessonPlaying(benchmark::State& state) {
    RuntimeOptions options;
    options.movies = std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
    Runtime runtime(std::move(options));
    platform::Device device(runtime);
    registerAppClasses(runtime.classes(), device);
    runtime.log().setSink([](const std::string&) {});
    auto loader = Loader::addToStage(runtime, "movie", "inicio");

    audio::MusicEngine engine(48000);
    engine.loadSoundFont(audio::kSoundFontPath);
    engine.waitUntilLoaded();
    audio::MixerFollower follower(runtime.mixer(), runtime.stage(), engine);
    std::vector<float> buffer(2 * 2000);
    std::ostringstream out;
    HeadlessDriver driver(runtime, out, out);
    driver.setAfterTick([&] {
        follower.afterTick();
        engine.render(buffer.data(), 2000);
    });
    std::istringstream script(kMenuWithALesson);
    if (driver.run(script, true) != 0) {
        state.SkipWithError(out.str().c_str());
        return;
    }
    bool backing = false;
    for (const auto& sound : runtime.mixer().playing()) backing = backing || sound.name == "backing";
    if (!backing) {
        state.SkipWithError("no lesson is playing");
        return;
    }
    for (auto _ : state) {
        for (int tick = 0; tick < 24; ++tick) {
            state.PauseTiming();
            runtime.stage().frame();
            state.ResumeTiming();
            follower.afterTick();
            engine.render(buffer.data(), 2000);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["share_of_real_time"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Forty seconds: the lesson plays for about forty-five.
BENCHMARK(BM_RenderOneSecondOfTheMenuWithALessonPlaying)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clave
