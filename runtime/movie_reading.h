#pragma once

#include <bit>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "drawing_reader.h"
#include "movie_definition.h"

namespace clave {

class ClassRegistry;

// What both readers of a movie file share: the one that reads it in order and
// names the first bad value, and the one that reads its symbols side by side.

// Symbols by name in one array of slots: a hash map allocating a node for each
// name would cost as much again as building the table.
class SymbolsByName {
public:
    explicit SymbolsByName(std::size_t symbols) : slots_(std::bit_ceil(2 * symbols + 2)), mask_(slots_.size() - 1) {}
    // False if a symbol of that name is there already.
    bool add(std::string_view name, Symbol* symbol) {
        for (std::size_t i = std::hash<std::string_view>{}(name) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i].symbol == nullptr) {
                slots_[i] = {name, symbol};
                return true;
            }
            if (slots_[i].name == name) return false;
        }
    }
    Symbol* find(std::string_view name) const {
        for (std::size_t i = std::hash<std::string_view>{}(name) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i].symbol == nullptr) return nullptr;
            if (slots_[i].name == name) return slots_[i].symbol;
        }
    }

private:
    struct Slot {
        std::string_view name;
        Symbol* symbol = nullptr;
    };
    std::vector<Slot> slots_;  // never more than half full
    std::size_t mask_;
};

// Points each of the symbol's placements at the symbol it names, or none when the movie lacks it.
void linkPlacements(Symbol& symbol, const SymbolsByName& byId);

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
