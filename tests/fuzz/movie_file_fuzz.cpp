// Movie files: any text is read as the movie "m". A refused file writes one
// debug line naming it and leaves its loader empty. An accepted one holds
// what the runtime relies on (a root clip, placements of symbols of the same
// file within their holder's steps, no clip inside itself, data nested no
// deeper than the reader allows); it is then loaded, ticked, every object
// that answers clicks is clicked, and ticked again, with the app's own
// classes: nothing may crash, every clip shows a step of its own and every
// placed child belongs to a placement covering its host's step. A file the
// reader on threads accepts reads the same in order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "one_movie_runtime.h"
#include "runtime/clip.h"
#include "runtime/json_reader.h"
#include "runtime/loader.h"
#include "runtime/movie_parser.h"
#include "runtime/parallel_movie_reader.h"
#include "runtime/runtime.h"

namespace {

constexpr int kTicks = 30;
constexpr std::size_t kMaxClicks = 64;

// How deeply a value nests (a number or string: 1), found without recursion.
int depthOf(const nlohmann::json& value) {
    int deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int>> stack{{&value, 1}};
    while (!stack.empty()) {
        auto [v, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        if (v->is_structured())
            for (const auto& child : *v) stack.push_back({&child, depth + 1});
    }
    return deepest;
}

void checkDefinition(const clave::MovieDefinition& movie) {
    const clave::Symbol* root = movie.find(movie.rootSymbol);
    FUZZ_CHECK(root != nullptr && root->kind == clave::Symbol::Kind::Clip);
    for (const auto& [id, symbol] : movie.symbols) {
        FUZZ_CHECK(symbol.steps >= 1);
        for (const clave::Placement& p : symbol.placements) {
            FUZZ_CHECK(movie.find(p.symbol) != nullptr);
            FUZZ_CHECK(1 <= p.from && p.from <= p.to && p.to <= symbol.steps);
        }
    }
    for (const auto& [id, symbol] : movie.symbols) FUZZ_CHECK(depthOf(symbol.data) <= clave::kMaxJsonDepth);
    // No clip inside itself: the symbols in an order where each comes after
    // every one it places (an iterative walk, as the chains may be long).
    std::set<std::string> done, open;
    for (const auto& [id, unused] : movie.symbols) {
        std::vector<std::pair<const clave::Symbol*, std::size_t>> stack{{movie.find(id), 0}};
        while (!stack.empty()) {
            auto& [symbol, next] = stack.back();
            if (next == 0) {
                if (done.count(symbol->id)) { stack.pop_back(); continue; }
                FUZZ_CHECK(open.insert(symbol->id).second);
            }
            if (next < symbol->placements.size()) {
                const clave::Symbol* child = movie.find(symbol->placements[next++].symbol);
                if (!done.count(child->id)) stack.push_back({child, 0});
                continue;
            }
            open.erase(symbol->id);
            done.insert(symbol->id);
            stack.pop_back();
        }
    }
}

// What both readers must agree on, written out.
std::string outline(const clave::MovieDefinition& movie) {
    std::string out = movie.rootSymbol + "\n";
    for (const auto& [id, s] : movie.symbols) {
        out += id + " " + std::to_string(static_cast<int>(s.kind)) + " " + s.className + " " + std::to_string(s.steps) +
               " " + s.data.dump() + " " + std::to_string(s.shapes.size()) + " " + std::to_string(s.labels.size()) + " " +
               std::to_string(s.sounds.size()) + "\n";
        for (const clave::Placement& p : s.placements)
            out += " " + p.name + " " + (p.target ? p.target->id : "-") + " " + std::to_string(p.from) + ".." +
                   std::to_string(p.to) + "\n";
    }
    for (const auto& [sound, music] : movie.music) out += sound + " " + std::to_string(music->notes.size()) + "\n";
    return out;
}

void checkReadingOnThreads(const std::uint8_t* data, std::size_t size, const clave::ClassRegistry& classes) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto onThreads = clave::readMovieInParallel("m", text, classes, 3);
    if (!onThreads) return;
    bool acceptedInOrder = true;
    try {
        FUZZ_CHECK(outline(*onThreads) == outline(clave::parseMovieInOrder("m", text, classes)));
    } catch (const clave::MovieError&) {
        acceptedInOrder = false;
    }
    FUZZ_CHECK(acceptedInOrder);
}

void forEachObject(clave::DisplayObject& object, std::vector<clave::DisplayObject*>& out) {
    std::vector<clave::DisplayObject*> stack{&object};
    while (!stack.empty()) {
        clave::DisplayObject* o = stack.back();
        stack.pop_back();
        out.push_back(o);
        if (o->isContainer())
            for (const auto& child : static_cast<clave::Container*>(o)->children()) stack.push_back(child.get());
    }
}

void checkStage(clave::Container& root) {
    std::vector<clave::DisplayObject*> objects;
    forEachObject(root, objects);
    for (clave::DisplayObject* o : objects) {
        if (o->kind() != clave::DisplayObject::Kind::Clip) continue;
        auto* clip = static_cast<clave::Clip*>(o);
        if (!clip->entered()) continue;
        FUZZ_CHECK(clip->currentStep() <= clip->totalSteps());
        for (const auto& child : clip->children()) {
            if (!child->placed() || clip->symbol() == nullptr) continue;
            bool covered = false;
            for (const clave::Placement& p : clip->symbol()->placements)
                covered |= p.name == child->name() && p.from <= clip->currentStep() && clip->currentStep() <= p.to;
            FUZZ_CHECK(covered);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OneMovieRuntime session(data, size);
    clave::Runtime& runtime = session.runtime;
    checkReadingOnThreads(data, size, runtime.classes());

    auto movie = runtime.movies().definition("m");
    auto loader = std::make_shared<clave::Loader>(runtime);
    loader->setName("movie");
    runtime.stage().root().addChild(loader);
    if (movie == nullptr) {
        const auto lines = runtime.log().lines();
        FUZZ_CHECK(lines.size() == 1 && lines[0].starts_with("movie m: "));
        loader->load("m");
        runtime.stage().frame();
        FUZZ_CHECK(loader->content() == nullptr);
        FUZZ_CHECK(runtime.log().lines().size() == 2 && runtime.log().lines()[1] == lines[0]);
        runtime.stage().root().removeChild(loader.get());
        return 0;
    }
    checkDefinition(*movie);
    loader->load("m");
    for (int i = 0; i < kTicks; ++i) runtime.stage().frame();
    checkStage(runtime.stage().root());

    std::vector<clave::DisplayObject*> objects;
    forEachObject(runtime.stage().root(), objects);
    std::vector<std::shared_ptr<clave::DisplayObject>> clickable;
    for (clave::DisplayObject* o : objects)
        if (o->handlerCount() > 0 && clickable.size() < kMaxClicks) clickable.push_back(o->shared_from_this());
    for (const auto& o : clickable) {
        if (o->onStage()) runtime.stage().click(*o);
        runtime.stage().frame();
    }
    for (int i = 0; i < kTicks; ++i) runtime.stage().frame();
    checkStage(runtime.stage().root());

    // Clips go before the device whose services their handlers reach.
    runtime.stage().root().removeChild(loader.get());
    loader.reset();
    session.device.reset();
    return 0;
}
