#pragma once

#include <map>
#include <memory>
#include <string>

#include "movie_definition.h"
#include "movie_source.h"

namespace clave {

class Clip;
class DisplayObject;
class Runtime;

// Reads movie files, checks them once and keeps them, and builds display
// objects from their symbols.
class MovieLibrary {
public:
    MovieLibrary(Runtime& runtime, std::unique_ptr<MovieSource> source);

    // The checked movie, or none after writing one debug line that names the
    // file and what is wrong with it.
    std::shared_ptr<const MovieDefinition> definition(const std::string& name);

    // A movie's root clip, not yet entered; each call is a new copy of the movie.
    std::shared_ptr<Clip> buildRoot(const std::shared_ptr<const MovieDefinition>& movie);
    // The object for one symbol of a movie, belonging to that copy of it.
    std::shared_ptr<DisplayObject> make(const std::shared_ptr<const MovieDefinition>& movie, const Symbol& symbol,
                                        int movieInstance);

    const MovieSource& source() const { return *source_; }

private:
    Runtime& runtime_;
    std::unique_ptr<MovieSource> source_;
    std::map<std::string, std::shared_ptr<const MovieDefinition>, std::less<>> cache_;
    int nextInstance_ = 1;
};

}  // namespace clave
