#include "runtime.h"

namespace clave {

Runtime::Runtime(RuntimeOptions options)
    : random_(options.seed),
      opener_(options.opener ? std::move(options.opener) : std::make_unique<RecordingUrlOpener>()),
      movies_(std::make_unique<MovieLibrary>(*this, options.movies ? std::move(options.movies)
                                                                   : std::make_unique<MemoryMovieSource>())),
      stage_(std::make_unique<Stage>(*this)) {
    events_.setErrorSink([this](const std::string& line) { log_.write(line); });
}

// The stage goes first: its objects may still reach the services while they go.
Runtime::~Runtime() { stage_.reset(); }

}  // namespace clave
