#include "movie_parser.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "movie_reading.h"
#include "parallel_movie_reader.h"

namespace clave {

namespace {

// Names the first bad value of a file, reading it in order.
MovieDefinition readMovieInOrder(const std::string& name, simdjson::dom::element document, const ClassRegistry& classes) {
    MovieNode top(document);
    top.expectObject({"format", "root", "symbols", "music"});
    MovieNode format = top.required("format");
    if (format.integer(0, 1000000) != MovieDefinition::kFormatVersion)
        format.fail("unsupported format version (this program reads " + std::to_string(MovieDefinition::kFormatVersion) +
                    ")");

    MovieDefinition movie;
    movie.name = name;
    // Placements find their symbols by hash: the map's ordered search would
    // compare names a dozen times for each of thousands of placements.
    MovieNode symbols = top.required("symbols");
    if (!symbols.isObject()) symbols.fail("expected an object");
    SymbolsByName byId(simdjson::dom::object(symbols.handle()).size());
    symbols.eachMember([&](const MovieNode& symbol) {
        auto [at, added] = movie.symbols.try_emplace(std::string(symbol.key()));
        if (!added) symbol.fail("duplicate key");
        byId.add(at->first, &at->second);
        at->second.id = at->first;
        readSymbol(at->second, symbol, classes);
    });
    MovieNode root = top.required("root");
    movie.rootSymbol = root.text();
    const Symbol* rootSymbol = movie.find(movie.rootSymbol);
    if (rootSymbol == nullptr) root.fail("no symbol \"" + movie.rootSymbol + "\"");
    if (rootSymbol->kind != Symbol::Kind::Clip) root.fail("the root must be a clip");
    for (auto& [id, symbol] : movie.symbols) linkPlacements(symbol, byId);
    std::vector<const Symbol*> inOrder;
    inOrder.reserve(movie.symbols.size());
    for (const auto& [id, symbol] : movie.symbols) inOrder.push_back(&symbol);
    checkNesting(inOrder);
    if (auto music = top.optional("music")) readMusic(movie, *music);
    for (auto& [id, symbol] : movie.symbols) {
        linkMusic(symbol, movie);
        if (symbol.kind == Symbol::Kind::Clip) symbol.changes = StepChanges(symbol);
    }
    return movie;
}

// Threads worth starting to read a file of `bytes`: each must have enough to
// read to pay for its start.
unsigned readingThreads(std::size_t bytes) {
    constexpr std::size_t kBytesPerThread = 128 * 1024;
    constexpr unsigned kMostThreads = 8;
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::clamp<std::size_t>(bytes / kBytesPerThread, 1, std::min(cores, kMostThreads)));
}

}  // namespace

const Symbol* MovieDefinition::findClass(std::string_view className) const {
    for (const auto& [id, s] : symbols)
        if (s.kind == Symbol::Kind::Clip && s.className == className) return &s;
    return nullptr;
}

bool isSafeMovieName(const std::string& name) {
    if (name.empty() || name.size() > 200) return false;
    bool segmentStart = true;
    for (char c : name) {
        if (c == '/') {
            if (segmentStart) return false;  // empty segment, or a leading '/'
            segmentStart = true;
            continue;
        }
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
        segmentStart = false;
    }
    return !segmentStart;
}

MovieDefinition parseMovie(const std::string& name, const std::string& text, const ClassRegistry& classes) {
    // A file with nothing wrong, as the content tool writes them, is read side
    // by side; any other is read again in order, to say what is wrong first.
    if (auto movie = readMovieInParallel(name, text, classes, readingThreads(text.size()))) return std::move(*movie);
    return parseMovieInOrder(name, text, classes);
}

MovieDefinition parseMovieInOrder(const std::string& name, const std::string& text, const ClassRegistry& classes) {
    simdjson::dom::parser parser;
    // Deep nesting is refused while parsing, before anything of it is kept.
    // simdjson counts the document itself as one level more.
    if (parser.allocate(text.size(), kMaxJsonDepth + 1) != simdjson::SUCCESS) throw MovieError("/: cannot be read");
    simdjson::dom::element document;
    // Read in place when the string has simdjson's padding to spare past its end, else copied.
    auto error = parser.parse(text).get(document);
    if (error == simdjson::DEPTH_ERROR)
        throw MovieError("/: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    if (error != simdjson::SUCCESS) throw MovieError("/: not valid JSON");
    try {
        return readMovieInOrder(name, document, classes);
    } catch (const JsonError& e) {
        throw MovieError(e.what());
    }
}

}  // namespace clave
