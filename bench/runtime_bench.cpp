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

void BM_TickOfPlayingTree(benchmark::State& state) {
    auto files = std::make_unique<MemoryMovieSource>();
    files->put("tree", playingTree(static_cast<int>(state.range(0)), 20));
    RuntimeOptions options;
    options.movies = std::move(files);
    Runtime runtime(std::move(options));
    auto loader = std::make_shared<Loader>(runtime);
    runtime.stage().root().addChild(loader);
    loader->load("tree");
    runtime.stage().frame();
    for (auto _ : state) runtime.stage().tick();
    state.SetItemsProcessed(state.iterations() * state.range(0) * 21);
}
BENCHMARK(BM_TickOfPlayingTree)->Arg(10)->Arg(100);

}  // namespace
}  // namespace clave
