#pragma once

#include <span>

#include "drawing_reader.h"
#include "movie_definition.h"

namespace clave {

class ClassRegistry;

// What both readers of a movie file share: the one that reads it in order and
// names the first bad value, and the one that reads its symbols side by side.

// A symbol read into its place in the movie, whose id it has: a symbol is
// large to move. A bad value throws JsonError naming its path.
void readSymbol(Symbol& s, const MovieNode& r, const ClassRegistry& classes);
// The movie's "music", one sound's tracks under each key; JsonError as above.
void readMusic(MovieDefinition& movie, const MovieNode& music);
// Throws MovieError for a placement of a symbol the file lacks, a clip that
// would contain itself, or clips that nest too deep, met first when the
// symbols are walked in the order given: all of a movie's, each once.
void checkNesting(std::span<const Symbol* const> symbols);
// Each of the symbol's cues gets the movie's music for its sound, so that
// starting a sound looks nothing up.
void linkMusic(Symbol& symbol, const MovieDefinition& movie);

}  // namespace clave
