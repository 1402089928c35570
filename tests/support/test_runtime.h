#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/loader.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"

namespace clave::testing {

// A clip class for tests: every step it shows is written to the debug log as
// "<name>@<step>", and the test's hook, if any, runs as that step's script.
class Probe : public Clip {
public:
    using Hook = std::function<void(Probe&, int step)>;
    explicit Probe(const ClipInit& init);
    static Hook& hook();

    using Clip::arm;
};

// A runtime reading movies from memory, with Probe registered as "Probe".
class TestRuntime {
public:
    TestRuntime();
    ~TestRuntime();

    Runtime& runtime() { return *runtime_; }
    MemoryMovieSource& files() { return *files_; }
    std::vector<std::string> takeLog();

    // A loader on the stage, named `name`, loading `movie`; delivered by frame().
    std::shared_ptr<Loader> loaderOnStage(const std::string& movie, const std::string& name = "movie");
    // Loads and delivers a movie at once, returning its root (none on failure).
    Clip* loadNow(const std::string& movie);
    // Puts `text` as the movie "m", loads it at once and clears the log.
    Clip* start(const std::string& text);

private:
    MemoryMovieSource* files_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace clave::testing
