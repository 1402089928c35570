/*
 * Sets up a runtime that reads movies from memory and whose probe clips log the steps they show
 * and call one shared hook. A test puts a movie, loads it by delivering pending events, then takes
 * the log.
 */
#include "test_runtime.h"

namespace clave::testing {

Probe::Hook& Probe::hook() {
    static Hook h;
    return h;
}

Probe::Probe(const ClipInit& init) : Clip(init) {
    for (int step = 1; step <= totalSteps(); ++step)
        onStep(step, [this, step] {
            writeDebug((name().empty() ? std::string("root") : name()) + "@" + std::to_string(step));
            if (hook()) hook()(*this, step);
        });
}

TestRuntime::TestRuntime() {
    auto files = std::make_unique<MemoryMovieSource>();
    // Taken before the move below, which leaves the local pointer null.
    files_ = files.get();
    RuntimeOptions options;
    options.movies = std::move(files);
    runtime_ = std::make_unique<Runtime>(std::move(options));
    runtime_->classes().add<Probe>("Probe");
    // The hook is static, so one set by an earlier test would otherwise still run here.
    Probe::hook() = nullptr;
}

TestRuntime::~TestRuntime() { Probe::hook() = nullptr; }

std::vector<std::string> TestRuntime::takeLog() {
    auto lines = runtime_->log().lines();
    runtime_->log().clear();
    return lines;
}

std::shared_ptr<Loader> TestRuntime::loaderOnStage(const std::string& movie, const std::string& name) {
    return Loader::addToStage(*runtime_, name, movie);
}

Clip* TestRuntime::loadNow(const std::string& movie) {
    auto loader = loaderOnStage(movie);
    // Until the events are delivered, the loader may have no content yet.
    runtime_->events().deliverPending();
    return loader->content();
}

Clip* TestRuntime::start(const std::string& text) {
    files_->put("m", text);
    Clip* root = loadNow("m");
    runtime_->log().clear();
    return root;
}

}  // namespace clave::testing
