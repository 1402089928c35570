#include "parallel_movie_reader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include <simdjson.h>

#include "json_reader.h"
#include "movie_parser.h"
#include "movie_reading.h"
#include "parallel_for.h"

namespace clave {

namespace {

// Something this reader leaves to the reader in order.
struct NotSure {};

void require(bool ok) {
    if (!ok) throw NotSure{};
}

// The file is cut before the commas between its symbols and each piece is
// parsed on its own, wrapped so that it is a whole document:
//   head  {"format": 1, "root": "r", "symbols": {"a": {...}      + "}}"
//   body  "b": {...}                                        "{" + "}"
//   tail  "z": {...}}, "music": {...}}                 "{\"\":{" +
// Each wrapped piece parsing means each piece ends outside any string with its
// brackets closed, so the pieces joined by the commas parse as the file does,
// to the same values. A cut anywhere else makes some piece fail to parse, and
// the file is read in order.
enum class Piece { Head, Body, Tail };

// Where the content tool starts each symbol but the first: a line of its own
// indented two spaces, `  "id": {`. Music starts its sounds the same way, but
// with a '['. Looked for in stretches side by side; a cut belongs to the
// stretch that holds its newline.
std::vector<std::size_t> findCuts(std::string_view text, ThreadTeam& team) {
    // Several stretches a thread, as the team hands items out a few at a time.
    std::size_t stretches = 8 * team.size();
    std::size_t length = text.size() / stretches + 1;
    std::vector<std::vector<std::size_t>> found(stretches);
    team.forEach(stretches, [&](std::size_t k, unsigned) {
        constexpr std::string_view kIndent = "\n  \"";
        std::size_t from = std::min(k * length, text.size());
        std::size_t to = std::min(from + length, text.size());
        const char* end = text.data() + to;
        for (const char* line = static_cast<const char*>(std::memchr(text.data() + from, '\n', to - from)); line != nullptr;
             line = static_cast<const char*>(std::memchr(line + 1, '\n', static_cast<std::size_t>(end - line - 1)))) {
            std::size_t i = static_cast<std::size_t>(line - text.data());
            if (i == 0 || text[i - 1] != ',' || text.compare(i, kIndent.size(), kIndent) != 0) continue;
            std::size_t close = text.find('"', i + kIndent.size());
            if (close != std::string_view::npos && text.compare(close, 4, "\": {") == 0) found[k].push_back(i - 1);
        }
    });
    std::vector<std::size_t> cuts;
    for (const auto& part : found) cuts.insert(cuts.end(), part.begin(), part.end());
    return cuts;
}

using SymbolMap = std::map<std::string, Symbol, std::less<>>;

// What each thread keeps: its parser, the text it wraps a piece in, and the
// symbols it read, merged into the movie once all are read.
struct Worker {
    simdjson::dom::parser parser;
    std::string wrapped;
    SymbolMap symbols;
};

// The workers' maps, each in order, merged into `into` in order: each symbol
// goes at the end, where no search is needed. The names are known to differ.
void mergeInOrder(SymbolMap& into, std::vector<Worker>& workers) {
    for (;;) {
        SymbolMap* least = nullptr;
        for (Worker& worker : workers)
            if (!worker.symbols.empty() && (least == nullptr || worker.symbols.begin()->first < least->begin()->first))
                least = &worker.symbols;
        if (least == nullptr) return;
        into.insert(into.end(), least->extract(least->begin()));
    }
}

// What the head and the tail hold besides symbols.
struct Outside {
    std::string root;
    bool format = false;
};

class PieceReader {
public:
    PieceReader(std::string_view text, const ClassRegistry& classes, MovieDefinition& movie, ThreadTeam& team)
        : text_(text), classes_(classes), movie_(movie), cuts_(findCuts(text, team)) {
        require(!cuts_.empty());
    }
    std::size_t pieces() const { return cuts_.size() + 1; }
    const Outside& outside() const { return outside_; }

    void read(std::size_t piece, Worker& worker) {
        Piece kind = piece == 0 ? Piece::Head : piece == cuts_.size() ? Piece::Tail : Piece::Body;
        std::size_t begin = piece == 0 ? 0 : cuts_[piece - 1] + 1;
        std::size_t end = piece == cuts_.size() ? text_.size() : cuts_[piece];
        std::string_view before = kind == Piece::Body ? "{" : kind == Piece::Tail ? "{\"\":{" : "";
        std::string_view after = kind == Piece::Body ? "}" : kind == Piece::Head ? "}}" : "";
        std::string& wrapped = worker.wrapped;
        wrapped.clear();
        wrapped.reserve(before.size() + (end - begin) + after.size() + simdjson::SIMDJSON_PADDING);
        wrapped.append(before).append(text_.substr(begin, end - begin)).append(after);
        // A body's symbols lie one level less deep than in the file; the others' as deep.
        simdjson::dom::parser ownParser;
        simdjson::dom::parser& parser = kind == Piece::Body ? worker.parser : ownParser;
        std::size_t depth = static_cast<std::size_t>(kMaxJsonDepth + 1 - (kind == Piece::Body ? 1 : 0));
        if (parser.capacity() == 0) require(parser.allocate(wrapped.size(), depth) == simdjson::SUCCESS);
        simdjson::dom::element document;
        require(parser.parse(wrapped.data(), wrapped.size(), false).get(document) == simdjson::SUCCESS);
        MovieNode top(document);
        require(top.isObject());
        if (kind == Piece::Body) return readSymbols(top, worker);
        std::size_t members = simdjson::dom::object(document).size();
        std::size_t index = 0;
        top.eachMember([&](const MovieNode& member) {
            std::string_view key = member.key();
            bool first = index == 0, last = ++index == members;
            if (kind == Piece::Tail && first) {
                readSymbols(member, worker);  // the object its wrapping opened
            } else if (kind == Piece::Head && last) {
                // The object the head leaves open.
                require(key == "symbols");
                readSymbols(member, worker);
            } else if (kind == Piece::Head && key == "format" && !outside_.format) {
                require(member.integer(0, 1000000) == MovieDefinition::kFormatVersion);
                outside_.format = true;
            } else if (kind == Piece::Head && key == "root" && outside_.root.empty()) {
                outside_.root = member.text();
                require(!outside_.root.empty());
            } else if (kind == Piece::Tail && key == "music" && movie_.music.empty()) {
                readMusic(movie_, member);
                require(!movie_.music.empty());
            } else {
                throw NotSure{};
            }
        });
    }

private:
    // An object of symbols; empty, it would leave two commas side by side.
    void readSymbols(const MovieNode& symbols, Worker& worker) {
        require(symbols.isObject() && simdjson::dom::object(symbols.handle()).size() > 0);
        symbols.eachMember([&](const MovieNode& symbol) {
            auto [at, added] = worker.symbols.try_emplace(std::string(symbol.key()));
            require(added);
            at->second.id = at->first;
            readSymbol(at->second, symbol, classes_);
        });
    }

    std::string_view text_;
    const ClassRegistry& classes_;
    MovieDefinition& movie_;
    std::vector<std::size_t> cuts_;
    Outside outside_;
};

MovieDefinition read(const std::string& name, const std::string& text, const ClassRegistry& classes,
                     unsigned threads) {
    MovieDefinition movie;
    movie.name = name;
    ThreadTeam team(threads);
    PieceReader reader(text, classes, movie, team);
    std::vector<Worker> workers(team.size());
    team.forEach(reader.pieces(), [&](std::size_t i, unsigned worker) { reader.read(i, workers[worker]); });
    require(reader.outside().format);

    // Symbols are found by name in all the workers' maps at once.
    std::size_t count = 0;
    for (const Worker& worker : workers) count += worker.symbols.size();
    SymbolsByName byId(count);
    std::vector<Symbol*> all;
    all.reserve(count);
    for (Worker& worker : workers)
        for (auto& [id, symbol] : worker.symbols) {
            require(byId.add(id, &symbol));  // one name twice
            all.push_back(&symbol);
        }
    movie.rootSymbol = reader.outside().root;
    const Symbol* root = byId.find(movie.rootSymbol);
    require(root != nullptr && root->kind == Symbol::Kind::Clip);
    // Symbols keep their places when the workers' maps are merged into the
    // movie's, so the merge goes on while they are linked; the parsers go too.
    std::size_t others = 1 + workers.size();
    team.forEach(others + all.size(), [&](std::size_t i, unsigned) {
        if (i == 0) {
            mergeInOrder(movie.symbols, workers);
            return;
        }
        if (i < others) {
            workers[i - 1].parser = simdjson::dom::parser();
            return;
        }
        Symbol& s = *all[i - others];
        linkPlacements(s, byId);
        linkMusic(s, movie);
        if (s.kind == Symbol::Kind::Clip) s.changes = StepChanges(s);
    });
    checkNesting(std::span<const Symbol* const>(all.data(), all.size()));
    return movie;
}

}  // namespace

std::optional<MovieDefinition> readMovieInParallel(const std::string& name, const std::string& text,
                                                   const ClassRegistry& classes, unsigned threads) {
    try {
        return read(name, text, classes, threads);
    } catch (const NotSure&) {
    } catch (const JsonError&) {
    } catch (const MovieError&) {
    }
    return std::nullopt;
}

}  // namespace clave
