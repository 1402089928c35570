#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/clip.h"
#include "runtime/loader.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"

namespace clave {
namespace {

// A tree of `branches` playing clips, each holding `leaves` playing clips that change children every few steps.
std::string playingTree(int branches, int leaves) {
    nlohmann::json symbols;
    nlohmann::json leafPlacements = nlohmann::json::array();
    for (int i = 0; i < leaves; ++i)
        leafPlacements.push_back({{"name", "leaf" + std::to_string(i)}, {"symbol", "leaf"}, {"from", 1 + i % 8},
                                  {"to", 16}, {"x", i}, {"y", 0}});
    symbols["leaf"] = {{"steps", 12}, {"shapes", {{{"x", 0}, {"y", 0}, {"w", 4}, {"h", 4}}}}};
    symbols["branch"] = {{"steps", 16}, {"placements", leafPlacements}};
    nlohmann::json branchPlacements = nlohmann::json::array();
    for (int i = 0; i < branches; ++i)
        branchPlacements.push_back(
            {{"name", "branch" + std::to_string(i)}, {"symbol", "branch"}, {"from", 1}, {"to", 1}, {"x", 0}, {"y", i}});
    symbols["root"] = {{"steps", 1}, {"placements", branchPlacements}};
    return nlohmann::json{{"format", 1}, {"root", "root"}, {"symbols", symbols}}.dump();
}

// A runtime holding one movie, with a loader on the stage that has started loading it.
struct OneMovie {
    explicit OneMovie(const std::string& text) : runtime(options(text)), loader(std::make_shared<Loader>(runtime)) {
        runtime.stage().root().addChild(loader);
        loader->load("movie");
    }
    static RuntimeOptions options(const std::string& text) {
        auto files = std::make_unique<MemoryMovieSource>();
        files->put("movie", text);
        RuntimeOptions o;
        o.movies = std::move(files);
        return o;
    }
    Runtime runtime;
    std::shared_ptr<Loader> loader;
};

void BM_TickOfPlayingTree(benchmark::State& state) {
    OneMovie movie(playingTree(static_cast<int>(state.range(0)), 20));
    Runtime& runtime = movie.runtime;
    runtime.stage().frame();
    for (auto _ : state) runtime.stage().tick();
    state.SetItemsProcessed(state.iterations() * state.range(0) * 21);
}
BENCHMARK(BM_TickOfPlayingTree)->Arg(10)->Arg(100);

// One playing clip of twenty steps with `children` placed children, each placed for ten
// steps and a tenth of them starting at each of the first ten steps, so every tick some
// children leave and others come while half of them stay.
std::string crowdedClip(int children) {
    nlohmann::json placements = nlohmann::json::array();
    for (int i = 0; i < children; ++i) {
        int from = 1 + i % 10;
        placements.push_back({{"name", "child" + std::to_string(i)}, {"symbol", "child"}, {"from", from},
                              {"to", from + 9}, {"x", i % 400}, {"y", i / 400}, {"layer", i % 3}});
    }
    nlohmann::json symbols;
    symbols["child"] = {{"steps", 1}, {"shapes", {{{"x", 0}, {"y", 0}, {"w", 4}, {"h", 4}}}}};
    symbols["root"] = {{"steps", 20}, {"placements", placements}};
    return nlohmann::json{{"format", 1}, {"root", "root"}, {"symbols", symbols}}.dump();
}

void BM_TickOfOneClipWithManyChildren(benchmark::State& state) {
    OneMovie movie(crowdedClip(static_cast<int>(state.range(0))));
    Runtime& runtime = movie.runtime;
    runtime.stage().frame();
    for (auto _ : state) runtime.stage().tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickOfOneClipWithManyChildren)->Arg(210)->Arg(2100)->Arg(21000)->Unit(benchmark::kMicrosecond);

// A movie file the size of a lesson: 1,100 steps, 86 notes each placed for sixteen steps,
// buttons, a score text, a sound cue at every note and a schedule in its data.
std::string lessonSizedMovie() {
    nlohmann::json placements = nlohmann::json::array();
    nlohmann::json sounds = nlohmann::json::array();
    nlohmann::json schedule = nlohmann::json::array();
    for (int n = 0; n < 86; ++n) {
        int step = 39 + 16 * (n % 64);
        placements.push_back({{"name", "clip_" + std::to_string(n)}, {"symbol", "note"}, {"from", step},
                              {"to", step + 15}, {"x", (n * 37) % 440}, {"y", 200}});
        sounds.push_back({{"step", step}, {"sound", "note"}, {"length", 8}});
        schedule.push_back({{"step", step}, {"notes", {"clip_" + std::to_string(n)}}});
    }
    placements.push_back({{"name", "button_30"}, {"symbol", "button"}, {"from", 2}, {"to", 1100}, {"x", 10}, {"y", 10}});
    placements.push_back({{"name", "score_txt"}, {"symbol", "text"}, {"from", 1}, {"to", 1100}, {"x", 300}, {"y", 10}});
    nlohmann::json symbols;
    symbols["root"] = {{"steps", 1100}, {"placements", placements}, {"sounds", sounds},
                       {"data", {{"noteSteps", schedule}, {"scoreIncrement", 1.57}}}};
    symbols["note"] = {{"steps", 2}, {"shapes", {{{"x", 0}, {"y", 0}, {"w", 30}, {"h", 30}, {"color", "#ffcc00"}}}}};
    symbols["button"] = {{"kind", "button"}, {"shapes", {{{"x", 0}, {"y", 0}, {"w", 60}, {"h", 30}}}}};
    symbols["text"] = {{"kind", "text"}, {"width", 80}, {"height", 20}, {"text", "0"}};
    return nlohmann::json{{"format", 1}, {"root", "root"}, {"symbols", symbols}}.dump(1);
}

// Reading, checking and building a lesson-sized movie, up to its root showing step 1.
void BM_LoadLessonSizedMovie(benchmark::State& state) {
    const std::string text = lessonSizedMovie();
    for (auto _ : state) {
        OneMovie movie(text);
        movie.runtime.events().deliverPending();
        benchmark::DoNotOptimize(movie.loader->content());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadLessonSizedMovie);

}  // namespace
}  // namespace clave
