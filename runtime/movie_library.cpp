#include "movie_library.h"

#include "button.h"
#include "class_registry.h"
#include "clip.h"
#include "movie_parser.h"
#include "runtime.h"
#include "text_field.h"

namespace clave {

MovieLibrary::MovieLibrary(Runtime& runtime, std::unique_ptr<MovieSource> source)
    : runtime_(runtime), source_(std::move(source)) {}

MovieLibrary::~MovieLibrary() = default;

MovieLibrary::Reading MovieLibrary::read(const std::string& name, const ClassRegistry& classes) const {
    std::string error;
    auto text = source_->read(name, error);
    if (!text) return {nullptr, error};
    try {
        MovieDefinition parsed = parseMovie(name, *text, classes);
        return {std::make_shared<const MovieDefinition>(std::move(parsed)), {}};
    } catch (const MovieError& e) {
        return {nullptr, e.what()};
    }
}

std::shared_ptr<const MovieDefinition> MovieLibrary::definition(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    auto complain = [&](const std::string& what) {
        runtime_.log().write("movie " + name + ": " + what);
        return nullptr;
    };
    if (!isSafeMovieName(name)) return complain("not a movie name inside the content folder");
    Reading reading;
    if (auto ahead = readingAhead_.find(name); ahead != readingAhead_.end()) {
        reading = ahead->second.get();
        readingAhead_.erase(ahead);
    }
    // A movie that could not be used when read ahead is read again: it may
    // name a class added since.
    if (!reading.movie) reading = read(name, runtime_.classes());
    if (!reading.movie) return complain(reading.error);
    cache_.emplace(name, reading.movie);
    return reading.movie;
}

void MovieLibrary::readAhead(const std::string& name) {
    // A name definition() would refuse is left to it, to say so when asked.
    if (cache_.contains(name) || readingAhead_.contains(name) || !isSafeMovieName(name)) return;
    // The thread checks class names against a copy of the classes, which the
    // main thread may go on adding to.
    readingAhead_.emplace(name, std::async(std::launch::async, [this, name, classes = runtime_.classes()] {
                              return read(name, classes);
                          }));
}

void MovieLibrary::waitForReadingAhead() const {
    for (const auto& [name, reading] : readingAhead_) reading.wait();
}

std::shared_ptr<Clip> MovieLibrary::buildRoot(const std::shared_ptr<const MovieDefinition>& movie) {
    auto root = make(movie, *movie->find(movie->rootSymbol), nextInstance_++);
    return std::static_pointer_cast<Clip>(root);
}

std::shared_ptr<DisplayObject> MovieLibrary::make(const std::shared_ptr<const MovieDefinition>& movie,
                                                  const Symbol& symbol, int movieInstance) {
    switch (symbol.kind) {
        case Symbol::Kind::Button: return std::make_shared<Button>(runtime_, &symbol);
        case Symbol::Kind::Text: return std::make_shared<TextField>(runtime_, &symbol);
        case Symbol::Kind::Clip: break;
    }
    // Classes were checked when the file was read, so make() finds them.
    return runtime_.classes().make(ClipInit{runtime_, movie, &symbol, movieInstance});
}

}  // namespace clave
