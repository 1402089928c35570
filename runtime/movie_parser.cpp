#include "movie_parser.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "class_registry.h"
#include "json_reader.h"
#include "simdjson_values.h"

namespace clave {

namespace {

using MovieNode = BasicJsonNode<simdjson::dom::element>;

constexpr int kMaxSteps = 100000;
constexpr double kMaxCoordinate = 1e6;
constexpr double kMaxTextSize = 1000;
constexpr int kMaxClipDepth = 64;  // clips inside clips, the root counting as one

double coordinate(const MovieNode& r, std::string_view key) {
    auto v = r.optional(key);
    if (!v) return 0;
    double d = v->number();
    if (std::fabs(d) > kMaxCoordinate) v->fail("is out of range");
    return d;
}

std::string colorText(const MovieNode& c) {
    std::string s = c.text();
    bool ok = s.size() == 7 && s[0] == '#';
    for (std::size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
    if (!ok) c.fail("expected a colour \"#rrggbb\"");
    return s;
}

std::string color(const MovieNode& r, const char* absent) {
    auto c = r.optional("color");
    return c ? colorText(*c) : absent;
}

// A fill: a colour, or "none" for a shape drawn by its outline only.
std::string fill(const MovieNode& r) {
    auto c = r.optional("color");
    if (c && c->isString() && c->text() == Shape::kNoFill) return Shape::kNoFill;
    return color(r, "#ffffff");
}

double positive(const MovieNode& r, std::string_view key, double absent) {
    auto v = r.optional(key);
    if (!v) return absent;
    double d = v->number();
    if (d <= 0 || d > kMaxCoordinate) v->fail("must be above 0 and at most 1000000");
    return d;
}

void readOutline(const MovieNode& r, Shape& s) {
    if (auto o = r.optional("outline")) s.outline = colorText(*o);
    s.outlineWidth = positive(r, "outlineWidth", 1);
}

Shape::Type shapeType(const MovieNode& r) {
    auto t = r.optional("type");
    if (!t) return Shape::Type::Rect;
    std::string name = t->text();
    if (name == "rect") return Shape::Type::Rect;
    if (name == "roundRect") return Shape::Type::RoundRect;
    if (name == "ellipse") return Shape::Type::Ellipse;
    if (name == "line") return Shape::Type::Line;
    if (name == "polygon") return Shape::Type::Polygon;
    t->fail("unknown shape type \"" + name + "\" (rect, roundRect, ellipse, line or polygon)");
}

// The box where a line or polygon takes clicks: around its points, a line's
// widened by half its stroke so that a straight one can be hit too.
void boundPoints(Shape& s, double margin) {
    double left = s.points[0].x, right = left, top = s.points[0].y, bottom = top;
    for (const ShapePoint& p : s.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    s.x = left - margin;
    s.y = top - margin;
    s.w = right - left + 2 * margin;
    s.h = bottom - top + 2 * margin;
}

constexpr std::size_t kMaxPolygonPoints = 10000;

void readPolygonPoints(const MovieNode& r, Shape& s) {
    MovieNode list = r.required("points");
    std::size_t count = list.arraySize();
    if (count < 3) list.fail("a polygon needs at least 3 points");
    if (count > kMaxPolygonPoints) list.fail("a polygon has at most 10000 points");
    s.points.reserve(count);
    list.eachElement([&](const MovieNode& point) {
        if (!point.isArray() || point.arraySize() != 2) point.fail("expected a point [x, y]");
        double xy[2];
        std::size_t i = 0;
        point.eachElement([&](const MovieNode& v) {
            xy[i] = v.number();
            if (std::fabs(xy[i++]) > kMaxCoordinate) v.fail("is out of range");
        });
        s.points.push_back({xy[0], xy[1]});
    });
}

Shape readShape(const MovieNode& r) {
    Shape s;
    s.type = shapeType(r);
    switch (s.type) {
        case Shape::Type::Line:
            r.expectObject({"type", "x", "y", "x2", "y2", "width", "color"});
            s.points = {{coordinate(r, "x"), coordinate(r, "y")}, {coordinate(r, "x2"), coordinate(r, "y2")}};
            s.width = positive(r, "width", 1);
            s.color = color(r, "#ffffff");
            boundPoints(s, s.width / 2);
            return s;
        case Shape::Type::Polygon:
            r.expectObject({"type", "points", "color", "outline", "outlineWidth"});
            readPolygonPoints(r, s);
            boundPoints(s, 0);
            break;
        case Shape::Type::RoundRect:
            r.expectObject({"type", "x", "y", "w", "h", "radius", "color", "outline", "outlineWidth"});
            if (auto radius = r.optional("radius")) {
                s.radius = radius->number();
                if (s.radius < 0 || s.radius > kMaxCoordinate) radius->fail("must be 0 to 1000000");
            }
            break;
        case Shape::Type::Rect:
        case Shape::Type::Ellipse: r.expectObject({"type", "x", "y", "w", "h", "color", "outline", "outlineWidth"}); break;
    }
    if (s.type != Shape::Type::Polygon) {
        s.x = coordinate(r, "x");
        s.y = coordinate(r, "y");
        MovieNode w = r.required("w");
        MovieNode h = r.required("h");
        s.w = w.number();
        s.h = h.number();
        if (s.w < 0) w.fail("must not be negative");
        if (s.h < 0) h.fail("must not be negative");
    }
    s.color = fill(r);
    readOutline(r, s);
    return s;
}

std::vector<Shape> readShapes(const MovieNode& symbol) {
    std::vector<Shape> shapes;
    auto list = symbol.optional("shapes");
    if (!list) return shapes;
    shapes.reserve(list->arraySize());
    list->eachElement([&](const MovieNode& r) { shapes.push_back(readShape(r)); });
    return shapes;
}

// A text's height in pixels: a size of none, or one no screen can show, is refused.
double textSize(const MovieNode& r, double absent) {
    auto v = r.optional("size");
    if (!v) return absent;
    double d = v->number();
    if (d <= 0 || d > kMaxTextSize) v->fail("must be above 0 and at most 1000");
    return d;
}

Label::Font labelFont(const MovieNode& r) {
    auto f = r.optional("font");
    if (!f) return Label::Font::Sans;
    std::string name = f->text();
    if (name == "sans") return Label::Font::Sans;
    if (name == "serif") return Label::Font::Serif;
    if (name == "music") return Label::Font::Music;
    f->fail("unknown font \"" + name + "\" (sans, serif or music)");
}

Label::Align labelAlign(const MovieNode& r) {
    auto a = r.optional("align");
    if (!a) return Label::Align::Left;
    std::string name = a->text();
    if (name == "left") return Label::Align::Left;
    if (name == "center") return Label::Align::Center;
    if (name == "right") return Label::Align::Right;
    a->fail("unknown alignment \"" + name + "\" (left, center or right)");
}

std::vector<Label> readLabels(const MovieNode& symbol) {
    std::vector<Label> labels;
    auto list = symbol.optional("labels");
    if (!list) return labels;
    labels.reserve(list->arraySize());
    list->eachElement([&](const MovieNode& r) {
        r.expectObject({"x", "y", "text", "size", "color", "font", "align", "bold"});
        Label l;
        l.x = coordinate(r, "x");
        l.y = coordinate(r, "y");
        l.text = r.required("text").text();
        l.size = textSize(r, l.size);
        l.color = color(r, "#000000");
        l.font = labelFont(r);
        l.align = labelAlign(r);
        if (auto bold = r.optional("bold")) l.bold = bold->boolean();
        labels.push_back(std::move(l));
    });
    return labels;
}

Placement readPlacement(const MovieNode& p, int steps) {
    p.expectObject({"name", "symbol", "from", "to", "x", "y", "layer"});
    Placement pl;
    MovieNode name = p.required("name");
    pl.name = name.text();
    if (pl.name.empty()) name.fail("an instance name must not be empty");
    pl.symbol = p.required("symbol").text();
    pl.from = static_cast<int>(p.required("from").integer(1, steps));
    pl.to = static_cast<int>(p.required("to").integer(pl.from, steps));
    pl.x = coordinate(p, "x");
    pl.y = coordinate(p, "y");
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
        case Type::UINT64: return std::uint64_t(v);
        case Type::DOUBLE: return double(v);
        case Type::BOOL: return bool(v);
        case Type::NULL_VALUE: break;
    }
    return nullptr;
}

Symbol readSymbol(std::string_view id, const MovieNode& r, const ClassRegistry& classes) {
    Symbol s;
    s.id = id;
    if (!r.isObject()) r.fail("expected an object");
    auto kindNode = r.optional("kind");
    std::string kind = kindNode ? kindNode->text() : "clip";
    if (kind == "clip") {
        r.expectObject({"kind", "class", "steps", "placements", "shapes", "labels", "sounds", "data"});
        s.kind = Symbol::Kind::Clip;
        if (auto c = r.optional("class")) {
            s.className = c->text();
            if (s.className.empty()) c->fail("a class name must not be empty");
            if (!classes.has(s.className)) c->fail("unknown class \"" + s.className + "\"");
        }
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
        s.textSize = textSize(r, s.textSize);
        if (auto t = r.optional("text")) s.text = t->text();
    } else {
        kindNode->fail("unknown kind \"" + kind + "\" (clip, button or text)");
    }
    s.shapes = readShapes(r);
    s.labels = readLabels(r);
    return s;
}

// A placement of a symbol the file lacks cannot be built. A clip that places itself, directly or further down, would be built forever;
// one that nests too deep would run out of stack when built, drawn or ticked.
// Walked with a stack of its own, so a long chain of clips cannot run out of stack here.
void checkNesting(const MovieDefinition& movie) {
    struct Visit {
        const Symbol* symbol;
        std::size_t next = 0;  // the next placement to follow
        int tallestChild = 0;
    };
    std::unordered_map<const Symbol*, int> heights;  // of finished symbols: 1 for one with no placements
    std::unordered_set<const Symbol*> open;
    heights.reserve(movie.symbols.size());
    std::vector<Visit> stack;
    auto fail = [&](const Visit& at, std::size_t i, const std::string& what) {
        throw MovieError("/symbols/" + at.symbol->id + "/placements/" + std::to_string(i) + "/symbol: " + what);
    };
    auto tooDeep = "clips nest deeper than " + std::to_string(kMaxClipDepth) + " levels";
    for (const auto& [id, start] : movie.symbols) {
        if (heights.contains(&start)) continue;
        stack.push_back({&start});
        open.insert(&start);
        while (!stack.empty()) {
            Visit& top = stack.back();
            if (top.next == top.symbol->placements.size()) {
                int height = top.tallestChild + 1;
                heights[top.symbol] = height;
                open.erase(top.symbol);
                stack.pop_back();
                if (!stack.empty()) stack.back().tallestChild = std::max(stack.back().tallestChild, height);
                continue;
            }
            std::size_t i = top.next++;
            const Placement& p = top.symbol->placements[i];
            const Symbol* child = movie.find(p.symbol);
            if (child == nullptr) fail(top, i, "no symbol \"" + p.symbol + "\"");
            if (open.contains(child)) fail(top, i, "\"" + p.symbol + "\" would contain itself");
            auto done = heights.find(child);
            int depth = static_cast<int>(stack.size());
            if (done == heights.end()) {
                if (depth + 1 > kMaxClipDepth) fail(top, i, tooDeep);
                stack.push_back({child});
                open.insert(child);
            } else {
                if (depth + done->second > kMaxClipDepth) fail(top, i, tooDeep);
                top.tallestChild = std::max(top.tallestChild, done->second);
            }
        }
    }
}

MovieDefinition readMovie(const std::string& name, simdjson::dom::element document, const ClassRegistry& classes) {
    MovieNode top(document);
    top.expectObject({"format", "root", "symbols"});
    MovieNode format = top.required("format");
    if (format.integer(0, 1000000) != MovieDefinition::kFormatVersion)
        format.fail("unsupported format version (this program reads " + std::to_string(MovieDefinition::kFormatVersion) +
                    ")");

    MovieDefinition movie;
    movie.name = name;
    top.required("symbols").eachMember([&](const MovieNode& symbol) {
        std::string id(symbol.key());
        auto [at, added] = movie.symbols.try_emplace(std::move(id));
        if (!added) symbol.fail("duplicate key");
        at->second = readSymbol(at->first, symbol, classes);
    });
    MovieNode root = top.required("root");
    movie.rootSymbol = root.text();
    const Symbol* rootSymbol = movie.find(movie.rootSymbol);
    if (rootSymbol == nullptr) root.fail("no symbol \"" + movie.rootSymbol + "\"");
    if (rootSymbol->kind != Symbol::Kind::Clip) root.fail("the root must be a clip");
    checkNesting(movie);
    return movie;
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
    simdjson::dom::parser parser;
    // Deep nesting is refused while parsing, before anything of it is kept.
    // simdjson counts the document itself as one level more.
    if (parser.allocate(text.size(), kMaxJsonDepth + 1) != simdjson::SUCCESS) throw MovieError("/: cannot be read");
    simdjson::dom::element document;
    auto error = parser.parse(text.data(), text.size()).get(document);
    if (error == simdjson::DEPTH_ERROR)
        throw MovieError("/: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    if (error != simdjson::SUCCESS) throw MovieError("/: not valid JSON");
    try {
        return readMovie(name, document, classes);
    } catch (const JsonError& e) {
        throw MovieError(e.what());
    }
}

}  // namespace clave
