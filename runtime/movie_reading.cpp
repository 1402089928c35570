/*
 * Turns the JSON nodes of a movie file into symbols and music, and joins them up; a bad value ends
 * the reading with an error that names its place. Nothing is kept between calls: results go into
 * the Symbol or MovieDefinition passed in. The order of calls matters. Once readSymbol() has
 * filled every symbol, linkPlacements() turns symbol names into pointers, and checkNesting()
 * follows those pointers. Likewise readMusic() must fill the movie's music before linkMusic()
 * hands it to the sound cues.
 */
#include "movie_reading.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "class_registry.h"
#include "movie_parser.h"

namespace clave {

namespace {

constexpr int kMaxSteps = 100000;
constexpr int kMaxClipDepth = 64;  // clips inside clips, the root counting as one

// Leaves `target` unset, since the symbol named may stand later in the file; linkPlacements()
// fills it in.
Placement readPlacement(const MovieNode& p, int steps) {
    p.expectObject({"name", "symbol", "from", "to", "x", "y", "layer"});
    Placement pl;
    MovieNode name = p.required("name");
    pl.name = name.text();
    if (pl.name.empty()) name.fail("an instance name must not be empty");
    pl.symbol = p.required("symbol").text();
    pl.from = static_cast<int>(p.required("from").integer(1, steps));
    // The lower bound is the `from` just read, so a range is never empty or reversed: in a clip of
    // 10 steps with from 4, `to` may be 4 to 10.
    pl.to = static_cast<int>(p.required("to").integer(pl.from, steps));
    pl.x = readCoordinate(p, "x");
    pl.y = readCoordinate(p, "y");
    if (auto layer = p.optional("layer")) pl.layer = static_cast<int>(layer->integer(-1000000, 1000000));
    return pl;
}

SoundCue readSoundCue(const MovieNode& c, int steps) {
    c.expectObject({"step", "sound", "length"});
    SoundCue cue;
    cue.step = static_cast<int>(c.required("step").integer(1, steps));
    MovieNode sound = c.required("sound");
    cue.sound = sound.text();
    if (cue.sound.empty()) sound.fail("a sound name must not be empty");
    if (auto length = c.optional("length")) cue.length = static_cast<int>(length->integer(0, 100000000));
    return cue;
}

// A symbol's free data, for the classes, which read it with nlohmann; the
// parser has already refused anything nested deeper than kMaxJsonDepth.
nlohmann::json dataJson(const MovieNode& node) {
    using Type = simdjson::dom::element_type;
    simdjson::dom::element v = node.handle();
    switch (v.type()) {
        case Type::OBJECT: {
            nlohmann::json out = nlohmann::json::object();
            node.eachMember([&](const MovieNode& member) {
                // The key goes in with a null first, so a repeated key is refused before its value
                // is converted and the first value is never overwritten.
                auto [at, added] = out.emplace(std::string(member.key()), nullptr);
                if (!added) member.fail("duplicate key");
                at.value() = dataJson(member);
            });
            return out;
        }
        case Type::ARRAY: {
            nlohmann::json out = nlohmann::json::array();
            node.eachElement([&](const MovieNode& e) { out.push_back(dataJson(e)); });
            return out;
        }
        case Type::STRING: return std::string(std::string_view(v));
        case Type::INT64: return std::int64_t(v);
        // simdjson reports this type only for whole numbers too large for a signed 64-bit integer;
        // keeping it unsigned preserves them exactly.
        case Type::UINT64: return std::uint64_t(v);
        case Type::DOUBLE: return double(v);
        case Type::BOOL: return bool(v);
        case Type::NULL_VALUE: break;
    }
    return nullptr;
}

}  // namespace

// Fills `s` according to its kind. Each branch names the keys its kind may have, so a key
// belonging to another kind is refused, not ignored. The caller sets the id.
void readSymbol(Symbol& s, const MovieNode& r, const ClassRegistry& classes) {
    if (!r.isObject()) r.fail("expected an object");
    auto kindNode = r.optional("kind");
    std::string_view kind = kindNode ? kindNode->textView() : "clip";
    if (kind == "clip") {
        r.expectObject({"kind", "class", "steps", "placements", "shapes", "labels", "sounds", "data"});
        s.kind = Symbol::Kind::Clip;
        if (auto c = r.optional("class")) {
            s.className = c->text();
            if (s.className.empty()) c->fail("a class name must not be empty");
            if (!classes.has(s.className)) c->fail("unknown class \"" + s.className + "\"");
        }
        // Read before the placements and sounds, whose step numbers are checked against it.
        s.steps = static_cast<int>(r.required("steps").integer(1, kMaxSteps));
        if (auto list = r.optional("placements")) {
            s.placements.reserve(list->arraySize());
            list->eachElement([&](const MovieNode& p) { s.placements.push_back(readPlacement(p, s.steps)); });
        }
        if (auto list = r.optional("sounds")) {
            s.sounds.reserve(list->arraySize());
            list->eachElement([&](const MovieNode& c) { s.sounds.push_back(readSoundCue(c, s.steps)); });
        }
        if (auto d = r.optional("data")) {
            if (!d->isObject()) d->fail("expected an object");
            s.data = dataJson(*d);
        }
    } else if (kind == "button") {
        r.expectObject({"kind", "shapes", "labels"});
        s.kind = Symbol::Kind::Button;
    } else if (kind == "text") {
        r.expectObject({"kind", "width", "height", "size", "text", "color"});
        s.kind = Symbol::Kind::Text;
        if (auto w = r.optional("width")) s.width = w->number();
        else s.width = 100;
        if (auto h = r.optional("height")) s.height = h->number();
        else s.height = 20;
        s.textSize = readTextSize(r, s.textSize);
        if (auto t = r.optional("text")) s.text = t->text();
    } else {
        // The node is there to complain about: without a "kind" the symbol counts as a clip and
        // takes the first branch.
        kindNode->fail("unknown kind \"" + std::string(kind) + "\" (clip, button or text)");
    }
    // Shared by all kinds. A text symbol has neither key here, as its branch accepts no "shapes"
    // or "labels".
    s.shapes = readShapes(r);
    s.labels = readLabels(r);
}

namespace {

// "music": {"<sound>": [{"instrument": 0..128, "notes": [[step, key, velocity, length], ...]}, ...]}
constexpr double kMaxMusicSteps = 1e6;

// A note may start at step 0 but may not last 0 steps, so the caller says whether zero is allowed.
// Fractions of a step are accepted.
double musicSteps(const MovieNode& r, bool zeroAllowed) {
    double v = r.number();
    if (v < 0 || (!zeroAllowed && v == 0) || v > kMaxMusicSteps)
        r.fail(std::string(zeroAllowed ? "must be 0 or more" : "must be more than 0") + " and at most 1000000 steps");
    return v;
}

// Merges all tracks into one list of notes ordered by start. The tracks themselves are not kept,
// so each note carries its track's instrument.
std::shared_ptr<const Music> readTracks(const MovieNode& tracks) {
    auto music = std::make_shared<Music>();
    tracks.eachElement([&](const MovieNode& track) {
        track.expectObject({"instrument", "notes"});
        int instrument = static_cast<int>(track.required("instrument").integer(0, kDrumKit));
        MovieNode notes = track.required("notes");
        music->notes.reserve(music->notes.size() + notes.arraySize());
        notes.eachElement([&](const MovieNode& n) {
            if (!n.isArray() || n.arraySize() != 4) n.fail("expected [step, key, velocity, length]");
            NoteEvent note;
            note.instrument = instrument;
            std::size_t i = 0;
            n.eachElement([&](const MovieNode& v) {
                switch (i++) {
                    case 0: note.at = musicSteps(v, true); break;
                    case 1: note.key = static_cast<int>(v.integer(0, 127)); break;
                    case 2: note.velocity = static_cast<int>(v.integer(1, 127)); break;
                    // Index 3, the length: the size check above leaves no other.
                    default: note.length = musicSteps(v, false); break;
                }
            });
            music->notes.push_back(note);
        });
    });
    // Stable, so notes starting together keep the file's order. A first track with notes at 0 and
    // 4 and a second with notes at 0 and 2 give first 0, second 0, second 2, first 4.
    std::stable_sort(music->notes.begin(), music->notes.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.at < b.at; });
    return music;
}

}  // namespace

void readMusic(MovieDefinition& movie, const MovieNode& music) {
    music.eachMember([&](const MovieNode& sound) {
        if (sound.key().empty()) sound.fail("a sound name must not be empty");
        // The entry is made before the tracks are read, so a repeated sound name is refused
        // without reading its tracks.
        auto [at, added] = movie.music.try_emplace(std::string(sound.key()));
        if (!added) sound.fail("duplicate key");
        at->second = readTracks(sound);
    });
}

// A placement of a symbol the file lacks cannot be built. A clip that places itself, directly or further down, would be built forever;
// one that nests too deep would run out of stack when built, drawn or ticked.
// Walked with a stack of its own, so a long chain of clips cannot run out of stack here.
namespace {

// Each symbol's height, found by its address with one look in most cases: the
// walk below looks a symbol up for every placement.
class Heights {
public:
    // The table is a power of two and at most half full: 4 symbols give 2 * 4 + 2 = 10, rounded up
    // to 16 slots. The shift is then 60, which leaves the hash's top 4 bits as an index from 0 to
    // 15. `slots_` must stay declared before `shift_`, which is computed from its size.
    explicit Heights(std::size_t symbols) : slots_(std::bit_ceil(2 * symbols + 2)), shift_(64 - std::countr_zero(slots_.size())) {}
    // The height kept for `s`, set to `value` first if `s` was not there; and whether it was not.
    std::pair<int*, bool> tryEmplace(const Symbol* s, int value) {
        std::size_t mask = slots_.size() - 1;
        // Fibonacci hashing spreads the addresses' high bits, which tell allocations apart.
        std::size_t i = static_cast<std::size_t>((reinterpret_cast<std::uint64_t>(s) * 0x9E3779B97F4A7C15ull) >> shift_);
        // Tries the next slot on a collision, wrapping at the end. It stops only at the symbol or
        // at a free slot, so the table must never hold more symbols than it was sized for.
        for (;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            // A null `s` would match a free slot here, so callers must pass a real symbol.
            if (slot.symbol == s) return {&slot.height, false};
            if (slot.symbol == nullptr) {
                slot = {s, value};
                return {&slot.height, true};
            }
        }
    }

private:
    struct Slot {
        const Symbol* symbol = nullptr;
        int height = 0;
    };
    // Never resized, so the height pointers handed out stay valid.
    std::vector<Slot> slots_;
    int shift_;
};

}  // namespace

// Walks depth first from every symbol, so those the root never reaches are checked too. Each
// symbol's placements are followed once; later meetings use its stored height, which keeps the
// work in proportion to the number of placements.
void checkNesting(std::span<const Symbol* const> symbols) {
    struct Visit {
        const Symbol* symbol;
        std::size_t next = 0;  // the next placement to follow
        int tallestChild = 0;
    };
    // Of each symbol met: kOpen while its placements are followed, then its
    // height, 1 for one with no placements.
    constexpr int kOpen = 0;
    // Placements only lead to symbols of the movie, so the table never fills.
    Heights heights(symbols.size());
    std::vector<Visit> stack;
    auto fail = [&](const Visit& at, std::size_t i, const std::string& what) {
        throw MovieError("/symbols/" + at.symbol->id + "/placements/" + std::to_string(i) + "/symbol: " + what);
    };
    auto tooDeep = [] { return "clips nest deeper than " + std::to_string(kMaxClipDepth) + " levels"; };
    for (const Symbol* start : symbols) {
        // Already measured below an earlier start. It cannot be open, as the stack is empty
        // between starts.
        if (!heights.tryEmplace(start, kOpen).second) continue;
        stack.push_back({start});
        while (!stack.empty()) {
            Visit& top = stack.back();
            if (top.next == top.symbol->placements.size()) {
                // A clip placing a button, of height 1, and a clip of height 3 gets height 4.
                int height = top.tallestChild + 1;
                *heights.tryEmplace(top.symbol, kOpen).first = height;
                stack.pop_back();
                if (!stack.empty()) stack.back().tallestChild = std::max(stack.back().tallestChild, height);
                continue;
            }
            // Moved on before going down, so the walk resumes at the following placement when the
            // child is done. `i` stays the index the error path needs.
            std::size_t i = top.next++;
            const Placement& p = top.symbol->placements[i];
            const Symbol* child = p.target;
            if (child == nullptr) fail(top, i, "no symbol \"" + p.symbol + "\"");
            auto [met, isNew] = heights.tryEmplace(child, kOpen);
            // Levels from the start down to `top`, both included.
            int depth = static_cast<int>(stack.size());
            if (isNew) {
                if (depth + 1 > kMaxClipDepth) fail(top, i, tooDeep());
                // This may move the stack's storage, so `top` must not be used after it.
                stack.push_back({child});
            } else {
                // An open symbol is still on the stack, which makes this placement lead back to
                // one of its own ancestors.
                if (*met == kOpen) fail(top, i, "\"" + p.symbol + "\" would contain itself");
                // The child's stored height stands in for walking it again: at depth 62 a child of
                // height 2 fits, making 64, while one of height 3 is refused.
                if (depth + *met > kMaxClipDepth) fail(top, i, tooDeep());
                top.tallestChild = std::max(top.tallestChild, *met);
            }
        }
    }
}

// Needs every symbol in `byId` already, and the symbols must keep their addresses afterwards. A
// name not found leaves a null target, which checkNesting() reports.
void linkPlacements(Symbol& symbol, const SymbolsByName& byId) {
    for (Placement& p : symbol.placements) p.target = byId.find(p.symbol);
}

// Cues of the same sound share one Music. A cue whose sound has no music in the movie is no error
// and keeps its null pointer.
void linkMusic(Symbol& symbol, const MovieDefinition& movie) {
    for (SoundCue& cue : symbol.sounds)
        if (auto music = movie.music.find(cue.sound); music != movie.music.end()) cue.music = music->second;
}

}  // namespace clave
