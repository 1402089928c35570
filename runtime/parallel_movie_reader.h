#pragma once

#include <optional>
#include <string>

#include "movie_definition.h"

namespace clave {

class ClassRegistry;

// Reads a movie file with its symbols parsed and read on up to `threads`
// threads: one pass over the text finds where each symbol lies, then each
// thread parses and reads the symbols it takes. Gives nothing for a file with
// anything wrong in it, or anything this reader is not sure of, for the
// reader in order to say what is wrong; so whatever it gives is what that
// reader would give.
std::optional<MovieDefinition> readMovieInParallel(const std::string& name, const std::string& text,
                                                   const ClassRegistry& classes, unsigned threads);

}  // namespace clave
