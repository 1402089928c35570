#pragma once

#include <stdexcept>
#include <string>

#include "movie_definition.h"

namespace clave {

class ClassRegistry;

// A movie file that cannot be used; the message names the JSON path of the bad value.
class MovieError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and checks a movie file's JSON text. Classes must be known to the registry.
// A large file is read on a few threads; any complaint is the one of parseMovieInOrder.
MovieDefinition parseMovie(const std::string& name, const std::string& text, const ClassRegistry& classes);
// The same on one thread, in the file's order, stopping at the first bad value.
MovieDefinition parseMovieInOrder(const std::string& name, const std::string& text, const ClassRegistry& classes);

// Relative names of one or more segments of letters, digits, '_' and '-'
// joined by '/': nothing that could leave the content folder.
bool isSafeMovieName(const std::string& name);

}  // namespace clave
