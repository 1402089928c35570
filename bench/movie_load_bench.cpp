#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_classes.h"
#include "platform/device.h"
#include "runtime/loader.h"
#include "runtime/movie_library.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"

namespace clave {
namespace {

// A fresh run of the app's runtime, so the movie is read as on the first tap.
struct FreshRun {
    FreshRun() : runtime(options()), device(runtime), loader(std::make_shared<Loader>(runtime)) {
        registerAppClasses(runtime.classes(), device);
        runtime.stage().root().addChild(loader);
    }
    static RuntimeOptions options() {
        RuntimeOptions o;
        o.movies = std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
        return o;
    }
    Runtime runtime;
    platform::Device device;
    std::shared_ptr<Loader> loader;
};

// Times the tap on the enter button in fresh runs of the app: the main movie
// loaded, built and entered, up to its root showing step 1. `readAhead` first
// reads it ahead, untimed, as the start-up screen does.
void timeEnteringMainMovie(benchmark::State& state, bool readAhead) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<FreshRun>();
        if (readAhead) {
            run->runtime.movies().readAhead("2");
            run->runtime.movies().waitForReadingAhead();
        }
        state.ResumeTiming();
        run->loader->load("2");
        run->runtime.events().deliverPending();
        if (run->loader->content() == nullptr) {
            state.SkipWithError("movie 2 did not load");
            return;
        }
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}

// The file read and checked when the enter button is tapped.
void BM_LoadMainMovie(benchmark::State& state) { timeEnteringMainMovie(state, false); }
BENCHMARK(BM_LoadMainMovie)->Unit(benchmark::kMillisecond);

// What the learner waits for in the app, where the start-up screen has read the
// main movie ahead while the learner looked at it: building and entering it.
void BM_EnterMainMovieReadAhead(benchmark::State& state) { timeEnteringMainMovie(state, true); }
// Each run reads the whole movie untimed: a fixed count keeps the benchmark short.
BENCHMARK(BM_EnterMainMovieReadAhead)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace clave
