#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "movie_definition.h"
#include "movie_source.h"

namespace clave {

class ClassRegistry;
class Clip;
class DisplayObject;
class Runtime;

// Reads movie files, checks them once and keeps them, and builds display
// objects from their symbols.
class MovieLibrary {
public:
    MovieLibrary(Runtime& runtime, std::unique_ptr<MovieSource> source);
    ~MovieLibrary();

    // The checked movie, or none after writing one debug line that names the
    // file and what is wrong with it.
    std::shared_ptr<const MovieDefinition> definition(const std::string& name);

    // Starts reading and checking a movie on a thread of its own, so that a
    // later definition() finds it ready instead of reading it then. Nothing
    // else changes: definition() returns and writes the same either way, and
    // waits if the reading has not finished.
    void readAhead(const std::string& name);
    // Waits until every reading started ahead has finished.
    void waitForReadingAhead() const;

    // A movie's root clip, not yet entered; each call is a new copy of the movie.
    std::shared_ptr<Clip> buildRoot(const std::shared_ptr<const MovieDefinition>& movie);
    // The object for one symbol of a movie, belonging to that copy of it.
    std::shared_ptr<DisplayObject> make(const std::shared_ptr<const MovieDefinition>& movie, const Symbol& symbol,
                                        int movieInstance);

    const MovieSource& source() const { return *source_; }

private:
    // A movie file read and checked, or why it cannot be used.
    struct Reading {
        std::shared_ptr<const MovieDefinition> movie;
        std::string error;
    };
    Reading read(const std::string& name, const ClassRegistry& classes) const;

    Runtime& runtime_;
    std::unique_ptr<MovieSource> source_;
    std::map<std::string, std::shared_ptr<const MovieDefinition>, std::less<>> cache_;
    // Readings still on their threads, which use source_: declared after it, so they end first.
    std::map<std::string, std::future<Reading>, std::less<>> readingAhead_;
    int nextInstance_ = 1;
};

}  // namespace clave
