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

std::string colorText(const Reader& c) {
    std::string s = c.text();
    bool ok = s.size() == 7 && s[0] == '#';
    for (std::size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
    if (!ok) c.fail("expected a colour \"#rrggbb\"");
    return s;
}

std::string color(const Reader& r) { return r.has("color") ? colorText(r.at("color")) : "#ffffff"; }

// A fill: a colour, or "none" for a shape drawn by its outline only.
std::string fill(const Reader& r) {
    if (r.has("color") && r.at("color").value() == Shape::kNoFill) return Shape::kNoFill;
    return color(r);
}

double positive(const Reader& r, const std::string& key, double absent) {
    if (!r.has(key)) return absent;
    Reader v = r.at(key);
    double d = v.number();
    if (d <= 0 || d > kMaxCoordinate) v.fail("must be above 0 and at most 1000000");
    return d;
}

void readOutline(const Reader& r, Shape& s) {
    if (r.has("outline")) s.outline = colorText(r.at("outline"));
    s.outlineWidth = positive(r, "outlineWidth", 1);
}

Shape::Type shapeType(const Reader& r) {
    if (!r.has("type")) return Shape::Type::Rect;
    Reader t = r.at("type");
    std::string name = t.text();
    if (name == "rect") return Shape::Type::Rect;
    if (name == "roundRect") return Shape::Type::RoundRect;
    if (name == "ellipse") return Shape::Type::Ellipse;
    if (name == "line") return Shape::Type::Line;
    if (name == "polygon") return Shape::Type::Polygon;
    t.fail("unknown shape type \"" + name + "\" (rect, roundRect, ellipse, line or polygon)");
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

void readPolygonPoints(const Reader& r, Shape& s) {
    Reader list = r.required("points");
    list.eachElement([&](const Reader& point) {
        if (!point.value().is_array() || point.value().size() != 2) point.fail("expected a point [x, y]");
        double xy[2];
        std::size_t i = 0;
        point.eachElement([&](const Reader& v) {
            xy[i] = v.number();
            if (std::fabs(xy[i++]) > kMaxCoordinate) v.fail("is out of range");
        });
        s.points.push_back({xy[0], xy[1]});
    });
    if (s.points.size() < 3) list.fail("a polygon needs at least 3 points");
    if (s.points.size() > kMaxPolygonPoints) list.fail("a polygon has at most 10000 points");
}

Shape readShape(const Reader& r) {
    Shape s;
    s.type = shapeType(r);
    switch (s.type) {
        case Shape::Type::Line:
            r.expectObject({"type", "x", "y", "x2", "y2", "width", "color"});
            s.points = {{coordinate(r, "x"), coordinate(r, "y")}, {coordinate(r, "x2"), coordinate(r, "y2")}};
            s.width = positive(r, "width", 1);
            s.color = color(r);
            boundPoints(s, s.width / 2);
            return s;
        case Shape::Type::Polygon:
            r.expectObject({"type", "points", "color", "outline", "outlineWidth"});
            readPolygonPoints(r, s);
            boundPoints(s, 0);
            break;
        case Shape::Type::RoundRect:
            r.expectObject({"type", "x", "y", "w", "h", "radius", "color", "outline", "outlineWidth"});
            if (r.has("radius")) {
                s.radius = r.at("radius").number();
                if (s.radius < 0 || s.radius > kMaxCoordinate) r.at("radius").fail("must be 0 to 1000000");
            }
            break;
        case Shape::Type::Rect:
        case Shape::Type::Ellipse: r.expectObject({"type", "x", "y", "w", "h", "color", "outline", "outlineWidth"}); break;
    }
    if (s.type != Shape::Type::Polygon) {
        s.x = coordinate(r, "x");
        s.y = coordinate(r, "y");
        s.w = r.required("w").number();
        s.h = r.required("h").number();
        if (s.w < 0) r.at("w").fail("must not be negative");
        if (s.h < 0) r.at("h").fail("must not be negative");
    }
    s.color = fill(r);
    readOutline(r, s);
    return s;
}

std::vector<Shape> readShapes(const Reader& symbol) {
    std::vector<Shape> shapes;
    if (!symbol.has("shapes")) return shapes;
    symbol.at("shapes").eachElement([&](const Reader& r) { shapes.push_back(readShape(r)); });
    return shapes;
}

Label::Font labelFont(const Reader& r) {
    if (!r.has("font")) return Label::Font::Sans;
    Reader f = r.at("font");
    std::string name = f.text();
    if (name == "sans") return Label::Font::Sans;
    if (name == "serif") return Label::Font::Serif;
    if (name == "music") return Label::Font::Music;
    f.fail("unknown font \"" + name + "\" (sans, serif or music)");
}

Label::Align labelAlign(const Reader& r) {
    if (!r.has("align")) return Label::Align::Left;
    Reader a = r.at("align");
    std::string name = a.text();
    if (name == "left") return Label::Align::Left;
    if (name == "center") return Label::Align::Center;
    if (name == "right") return Label::Align::Right;
    a.fail("unknown alignment \"" + name + "\" (left, center or right)");
}

std::vector<Label> readLabels(const Reader& symbol) {
    std::vector<Label> labels;
    if (!symbol.has("labels")) return labels;
    symbol.at("labels").eachElement([&](const Reader& r) {
        r.expectObject({"x", "y", "text", "size", "color", "font", "align", "bold"});
        Label l;
        l.x = coordinate(r, "x");
        l.y = coordinate(r, "y");
        l.text = r.required("text").text();
        if (r.has("size")) l.size = r.at("size").number();
        l.color = r.has("color") ? color(r) : "#000000";
        l.font = labelFont(r);
        l.align = labelAlign(r);
        if (r.has("bold")) {
            Reader b = r.at("bold");
            if (!b.value().is_boolean()) b.fail("expected true or false");
            l.bold = b.value().get<bool>();
        }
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
    top.expectObject({"format", "root", "symbols"});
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
    return movie;
}

}  // namespace clave
