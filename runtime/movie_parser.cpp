#include "movie_parser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "class_registry.h"

namespace clave {

namespace {

using nlohmann::json;

// Walks the JSON with its path at hand, so every complaint can name where it is.
class Reader {
public:
    Reader(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw MovieError((path_.empty() ? std::string("/") : path_) + ": " + what);
    }
    const std::string& path() const { return path_; }
    const json& value() const { return value_; }

    Reader expectObject(std::initializer_list<std::string_view> allowed) const {
        if (!value_.is_object()) fail("expected an object");
        for (auto it = value_.begin(); it != value_.end(); ++it) {
            bool known = false;
            for (auto key : allowed) known = known || key == it.key();
            if (!known) at(it.key()).fail("unknown key");
        }
        return *this;
    }
    bool has(const std::string& key) const { return value_.contains(key); }
    Reader at(const std::string& key) const { return Reader(value_.at(key), path_ + "/" + escape(key)); }
    Reader at(std::size_t index) const { return Reader(value_.at(index), path_ + "/" + std::to_string(index)); }
    Reader required(const std::string& key) const {
        if (!value_.contains(key)) fail("missing \"" + key + "\"");
        return at(key);
    }

    std::string text() const {
        if (!value_.is_string()) fail("expected a string");
        return value_.get<std::string>();
    }
    int integer(long long low, long long high) const {
        if (!value_.is_number_integer()) fail("expected a whole number");
        long long v = value_.is_number_unsigned() && value_.get<unsigned long long>() > 1ull << 62
                          ? std::numeric_limits<long long>::max()
                          : value_.get<long long>();
        if (v < low || v > high)
            fail(std::to_string(v) + " is out of range " + std::to_string(low) + ".." + std::to_string(high));
        return static_cast<int>(v);
    }
    double number() const {
        if (!value_.is_number()) fail("expected a number");
        double v = value_.get<double>();
        if (!std::isfinite(v)) fail("expected a finite number");
        return v;
    }
    template <class F>
    void eachElement(F&& f) const {
        if (!value_.is_array()) fail("expected an array");
        for (std::size_t i = 0; i < value_.size(); ++i) f(Reader(value_[i], path_ + "/" + std::to_string(i)));
    }

private:
    // JSON pointer escaping of a key.
    static std::string escape(const std::string& key) {
        std::string out;
        for (char c : key) {
            if (c == '~') out += "~0";
            else if (c == '/') out += "~1";
            else out += c;
        }
        return out;
    }
    const json& value_;
    std::string path_;
};

constexpr int kMaxSteps = 100000;
constexpr double kMaxCoordinate = 1e6;

double coordinate(const Reader& r, const std::string& key) {
    if (!r.has(key)) return 0;
    Reader v = r.at(key);
    double d = v.number();
    if (std::fabs(d) > kMaxCoordinate) v.fail("is out of range");
    return d;
}

std::string color(const Reader& r) {
    if (!r.has("color")) return "#ffffff";
    Reader c = r.at("color");
    std::string s = c.text();
    bool ok = s.size() == 7 && s[0] == '#';
    for (std::size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
    if (!ok) c.fail("expected a colour \"#rrggbb\"");
    return s;
}

std::vector<Shape> readShapes(const Reader& symbol) {
    std::vector<Shape> shapes;
    if (!symbol.has("shapes")) return shapes;
    symbol.at("shapes").eachElement([&](const Reader& r) {
        r.expectObject({"x", "y", "w", "h", "color"});
        Shape s;
        s.x = coordinate(r, "x");
        s.y = coordinate(r, "y");
        s.w = r.required("w").number();
        s.h = r.required("h").number();
        if (s.w < 0) r.at("w").fail("must not be negative");
        if (s.h < 0) r.at("h").fail("must not be negative");
        s.color = color(r);
        shapes.push_back(std::move(s));
    });
    return shapes;
}

std::vector<Label> readLabels(const Reader& symbol) {
    std::vector<Label> labels;
    if (!symbol.has("labels")) return labels;
    symbol.at("labels").eachElement([&](const Reader& r) {
        r.expectObject({"x", "y", "text", "size", "color"});
        Label l;
        l.x = coordinate(r, "x");
        l.y = coordinate(r, "y");
        l.text = r.required("text").text();
        if (r.has("size")) l.size = r.at("size").number();
        l.color = r.has("color") ? color(r) : "#000000";
        labels.push_back(std::move(l));
    });
    return labels;
}

Symbol readSymbol(const std::string& id, const Reader& r, const ClassRegistry& classes) {
    Symbol s;
    s.id = id;
    if (!r.value().is_object()) r.fail("expected an object");
    std::string kind = r.has("kind") ? r.at("kind").text() : "clip";
    if (kind == "clip") {
        r.expectObject({"kind", "class", "steps", "placements", "shapes", "labels", "sounds", "data"});
        s.kind = Symbol::Kind::Clip;
        if (r.has("class")) {
            Reader c = r.at("class");
            s.className = c.text();
            if (s.className.empty()) c.fail("a class name must not be empty");
            if (!classes.has(s.className)) c.fail("unknown class \"" + s.className + "\"");
        }
        s.steps = r.required("steps").integer(1, kMaxSteps);
        if (r.has("placements")) {
            r.at("placements").eachElement([&](const Reader& p) {
                p.expectObject({"name", "symbol", "from", "to", "x", "y", "layer"});
                Placement pl;
                pl.name = p.required("name").text();
                if (pl.name.empty()) p.at("name").fail("an instance name must not be empty");
                pl.symbol = p.required("symbol").text();
                pl.from = p.required("from").integer(1, s.steps);
                pl.to = p.required("to").integer(pl.from, s.steps);
                pl.x = coordinate(p, "x");
                pl.y = coordinate(p, "y");
                pl.layer = p.has("layer") ? p.at("layer").integer(-1000000, 1000000) : 0;
                s.placements.push_back(std::move(pl));
            });
        }
        if (r.has("sounds")) {
            r.at("sounds").eachElement([&](const Reader& c) {
                c.expectObject({"step", "sound", "length"});
                SoundCue cue;
                cue.step = c.required("step").integer(1, s.steps);
                cue.sound = c.required("sound").text();
                if (cue.sound.empty()) c.at("sound").fail("a sound name must not be empty");
                cue.length = c.has("length") ? c.at("length").integer(0, 100000000) : 0;
                s.sounds.push_back(std::move(cue));
            });
        }
        if (r.has("data")) {
            Reader d = r.at("data");
            if (!d.value().is_object()) d.fail("expected an object");
            s.data = d.value();
        }
    } else if (kind == "button") {
        r.expectObject({"kind", "shapes", "labels"});
        s.kind = Symbol::Kind::Button;
    } else if (kind == "text") {
        r.expectObject({"kind", "width", "height", "size", "text", "color"});
        s.kind = Symbol::Kind::Text;
        s.width = r.has("width") ? r.at("width").number() : 100;
        s.height = r.has("height") ? r.at("height").number() : 20;
        if (r.has("size")) s.textSize = r.at("size").number();
        if (r.has("text")) s.text = r.at("text").text();
    } else {
        r.at("kind").fail("unknown kind \"" + kind + "\" (clip, button or text)");
    }
    s.shapes = readShapes(r);
    s.labels = readLabels(r);
    return s;
}

// "music": {"<sound>": [{"instrument": 0..128, "notes": [[step, key, velocity, length], ...]}, ...]}
constexpr double kMaxMusicSteps = 1e6;

double musicSteps(const Reader& r, bool zeroAllowed) {
    double v = r.number();
    if (v < 0 || (!zeroAllowed && v == 0) || v > kMaxMusicSteps)
        r.fail(std::string(zeroAllowed ? "must be 0 or more" : "must be more than 0") + " and at most 1000000 steps");
    return v;
}

std::shared_ptr<const Music> readMusic(const Reader& r) {
    auto music = std::make_shared<Music>();
    r.eachElement([&](const Reader& track) {
        track.expectObject({"instrument", "notes"});
        int instrument = track.required("instrument").integer(0, kDrumKit);
        track.required("notes").eachElement([&](const Reader& n) {
            if (!n.value().is_array() || n.value().size() != 4) n.fail("expected [step, key, velocity, length]");
            NoteEvent note;
            note.instrument = instrument;
            note.at = musicSteps(n.at(0), true);
            note.key = n.at(1).integer(0, 127);
            note.velocity = n.at(2).integer(1, 127);
            note.length = musicSteps(n.at(3), false);
            music->notes.push_back(note);
        });
    });
    std::stable_sort(music->notes.begin(), music->notes.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.at < b.at; });
    return music;
}

// A clip that places itself, directly or further down, would be built forever.
void checkNoCycles(const MovieDefinition& movie) {
    std::set<std::string> done;
    std::vector<std::string> stack;
    std::function<void(const Symbol&)> visit = [&](const Symbol& s) {
        if (done.contains(s.id)) return;
        stack.push_back(s.id);
        for (std::size_t i = 0; i < s.placements.size(); ++i) {
            const Placement& p = s.placements[i];
            for (const auto& open : stack)
                if (open == p.symbol)
                    throw MovieError("/symbols/" + s.id + "/placements/" + std::to_string(i) + "/symbol: \"" + p.symbol +
                                     "\" would contain itself");
            visit(*movie.find(p.symbol));
        }
        stack.pop_back();
        done.insert(s.id);
    };
    for (const auto& [id, s] : movie.symbols) visit(s);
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
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw MovieError("/: not valid JSON");
    Reader top(document, "");
    top.expectObject({"format", "root", "symbols", "music"});
    Reader format = top.required("format");
    if (format.integer(0, 1000000) != MovieDefinition::kFormatVersion)
        format.fail("unsupported format version (this program reads " + std::to_string(MovieDefinition::kFormatVersion) +
                    ")");

    MovieDefinition movie;
    movie.name = name;
    Reader symbols = top.required("symbols");
    if (!symbols.value().is_object()) symbols.fail("expected an object");
    for (auto it = symbols.value().begin(); it != symbols.value().end(); ++it) {
        Reader sr = symbols.at(it.key());
        movie.symbols.emplace(it.key(), readSymbol(it.key(), sr, classes));
    }
    for (const auto& [id, s] : movie.symbols)
        for (std::size_t i = 0; i < s.placements.size(); ++i)
            if (movie.find(s.placements[i].symbol) == nullptr)
                throw MovieError("/symbols/" + id + "/placements/" + std::to_string(i) + "/symbol: no symbol \"" +
                                 s.placements[i].symbol + "\"");
    Reader root = top.required("root");
    movie.rootSymbol = root.text();
    const Symbol* rootSymbol = movie.find(movie.rootSymbol);
    if (rootSymbol == nullptr) root.fail("no symbol \"" + movie.rootSymbol + "\"");
    if (rootSymbol->kind != Symbol::Kind::Clip) root.fail("the root must be a clip");
    checkNoCycles(movie);
    if (top.has("music")) {
        Reader music = top.at("music");
        if (!music.value().is_object()) music.fail("expected an object");
        for (auto it = music.value().begin(); it != music.value().end(); ++it) {
            if (it.key().empty()) music.fail("a sound name must not be empty");
            movie.music.emplace(it.key(), readMusic(music.at(it.key())));
        }
    }
    return movie;
}

}  // namespace clave
