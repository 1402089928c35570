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

// What the learner waits for after tapping the enter button: the main movie's
// file read, checked, built and entered, up to its root showing step 1.
void BM_LoadMainMovie(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<FreshRun>();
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
BENCHMARK(BM_LoadMainMovie)->Unit(benchmark::kMillisecond);

// The same wait in the app, where the start-up screen has read the main movie
// ahead while the learner looked at it: what is left is building and entering it.
void BM_EnterMainMovieReadAhead(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<FreshRun>();
        run->runtime.movies().readAhead("2");
        run->runtime.movies().waitForReadingAhead();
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
// Each run reads the whole movie untimed: a fixed count keeps the benchmark short.
BENCHMARK(BM_EnterMainMovieReadAhead)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace clave
