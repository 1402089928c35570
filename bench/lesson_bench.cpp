/*
 * Times tap-along movies in two ways: one lesson played to its end with its notes tapped, and a
 * single stage frame with all the movies playing together. Both load from CLAVE_MOVIES_DIR into a
 * runtime that has the lesson classes, then drive the stage directly with frames and clicks,
 * without a window or any waiting for real time. A movie that does not load ends its benchmark
 * with an error.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "lessons/lesson_classes.h"
#include "lessons/tap_along_root.h"
#include "runtime/loader.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"

namespace clave {
namespace {

std::unique_ptr<Runtime> movieRuntime() {
    RuntimeOptions options;
    options.movies = std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
    auto runtime = std::make_unique<Runtime>(std::move(options));
    // Registered before any movie is loaded, because loadOnStage() accepts only a root that is a
    // TapAlongRoot.
    registerLessonClasses(runtime->classes());
    return runtime;
}

// Four styles and two rhythm sets of 15 each make 60 + 30 = 90 names, from "lecciones/rock1" to
// "ritmo/bluesrit15".
std::vector<std::string> allTapAlongMovies() {
    std::vector<std::string> names;
    for (const char* style : {"rock", "blues", "funk", "latin"})
        for (int m = 1; m <= 15; ++m) names.push_back("lecciones/" + std::string(style) + std::to_string(m));
    for (const char* set : {"rockrit", "bluesrit"})
        for (int m = 1; m <= 15; ++m) names.push_back("ritmo/" + std::string(set) + std::to_string(m));
    return names;
}

// Returns null when there is no content or its root is of another type. The result owns nothing;
// the loader is handed back for the caller to keep and to remove from the stage.
TapAlongRoot* loadOnStage(Runtime& runtime, const std::string& movie, std::shared_ptr<Loader>& loader) {
    loader = Loader::addToStage(runtime, "", movie);
    runtime.stage().frame();
    return dynamic_cast<TapAlongRoot*>(loader->content());
}

void click(Runtime& runtime, DisplayObject* object) {
    if (object != nullptr) runtime.stage().click(*object);
}

// A whole lesson from its start button to its end step, every tap note tapped at its note step.
void BM_FullLessonRunTappingEveryNote(benchmark::State& state) {
    auto runtime = movieRuntime();
    std::int64_t steps = 0;
    for (auto _ : state) {
        std::shared_ptr<Loader> loader;
        TapAlongRoot* root = loadOnStage(*runtime, "lecciones/blues13", loader);
        if (root == nullptr || !root->schedule()) {
            state.SkipWithError("lecciones/blues13 did not load");
            return;
        }
        const auto& noteSteps = root->schedule()->noteSteps;
        // Moves on only when the current step equals its own, so the entries must be in step
        // order: one that is passed over would stop all later taps.
        auto next = noteSteps.begin();
        click(*runtime, root->childByName("button_30"));
        while (root->playing()) {
            runtime->stage().frame();
            ++steps;
            if (next != noteSteps.end() && root->currentStep() == next->step) {
                for (const std::string& note : next->notes) click(*runtime, root->childByName(note));
                ++next;
            }
        }
        benchmark::DoNotOptimize(root->score());
        // Taken off the stage so that finished lessons do not add to the frames of the next
        // iteration.
        runtime->stage().root().removeChild(loader.get());
    }
    // Items are stage frames, summed over the iterations.
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_FullLessonRunTappingEveryNote)->Unit(benchmark::kMillisecond);

// One display tick with all ninety lesson and rhythm movies loaded and playing a run.
void BM_TickOfAllNinetyMoviesPlaying(benchmark::State& state) {
    auto runtime = movieRuntime();
    std::vector<std::shared_ptr<Loader>> loaders;
    std::vector<TapAlongRoot*> roots;
    for (const std::string& movie : allTapAlongMovies()) {
        loaders.emplace_back();
        TapAlongRoot* root = loadOnStage(*runtime, movie, loaders.back());
        if (root == nullptr) {
            state.SkipWithError((movie + " did not load").c_str());
            return;
        }
        // Each load runs a frame, so the runs are staggered: the first movie has had 89 frames
        // since its click when the last is started.
        click(*runtime, root->childByName("button_30"));
        roots.push_back(root);
    }
    for (auto _ : state) {
        runtime->stage().frame();
        // A run that reached its end step starts again, so every movie keeps playing.
        for (TapAlongRoot* root : roots)
            if (!root->playing()) click(*runtime, root->childByName("button_30"));
    }
    // One frame counts as 90 items, one for each movie.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(roots.size()));
}
BENCHMARK(BM_TickOfAllNinetyMoviesPlaying)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace clave
