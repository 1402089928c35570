/*
 * Turns a symbol's JSON into shapes and labels, checking values as they are read. readShapes and
 * readLabels walk their lists and build one item per element. For a shape the type is read first,
 * because it decides which keys are allowed and how the click box is found. The first bad value
 * throws, so a caller never gets a partly read list.
 */
#include "drawing_reader.h"

#include <algorithm>
#include <cmath>

namespace clave {

namespace {

// Accepts either letter case and returns the text unchanged: "#FFaa00" passes as it is, while
// "#fff" fails on its length.
std::string colorText(const MovieNode& c) {
    std::string_view s = c.textView();
    bool ok = s.size() == 7 && s[0] == '#';
    // The cast matters because std::isxdigit is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    for (std::size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
    if (!ok) c.fail("expected a colour \"#rrggbb\"");
    return std::string(s);
}

// A fill: a colour, or "none" for a shape drawn by its outline only.
std::string fill(const MovieNode& r) {
    auto c = r.optional("color");
    // Tested before readColor, which would refuse this word as a colour. A value that is not a
    // string falls through, so readColor makes the complaint.
    if (c && c->isString() && c->textView() == Shape::kNoFill) return Shape::kNoFill;
    return readColor(r, "#ffffff");
}

// Zero is refused and 1000000 itself is allowed. `absent` is returned without a check, so it must
// already be a usable value.
double positive(const MovieNode& r, std::string_view key, double absent) {
    auto v = r.optional(key);
    if (!v) return absent;
    double d = v->number();
    if (d <= 0 || d > kMaxCoordinate) v->fail("must be above 0 and at most 1000000");
    return d;
}

void readOutline(const MovieNode& r, Shape& s) {
    if (auto o = r.optional("outline")) s.outline = colorText(*o);
    // Read even when there is no outline, so a bad width is still refused.
    s.outlineWidth = positive(r, "outlineWidth", 1);
}

Shape::Type shapeType(const MovieNode& r) {
    auto t = r.optional("type");
    if (!t) return Shape::Type::Rect;
    std::string_view name = t->textView();
    if (name == "rect") return Shape::Type::Rect;
    if (name == "roundRect") return Shape::Type::RoundRect;
    if (name == "ellipse") return Shape::Type::Ellipse;
    if (name == "line") return Shape::Type::Line;
    if (name == "polygon") return Shape::Type::Polygon;
    // fail never returns, so no type is needed after it.
    t->fail("unknown shape type \"" + std::string(name) + "\" (rect, roundRect, ellipse, line or polygon)");
}

// The box where a line or polygon takes clicks: around its points, a line's
// widened by half its stroke so that a straight one can be hit too.
void boundPoints(Shape& s, double margin) {
    // Starting from the first point means the list must not be empty; a line always brings two
    // points and a polygon at least three.
    double left = s.points[0].x, right = left, top = s.points[0].y, bottom = top;
    for (const ShapePoint& p : s.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // A line from (0, 5) to (10, 5) of width 2 has margin 1, giving x -1, y 4, w 12, h 2. Without
    // the margin its height would be 0 and no point could fall inside.
    s.x = left - margin;
    s.y = top - margin;
    s.w = right - left + 2 * margin;
    s.h = bottom - top + 2 * margin;
}

constexpr std::size_t kMaxPolygonPoints = 10000;

void readPolygonPoints(const MovieNode& r, Shape& s) {
    MovieNode list = r.required("points");
    std::size_t count = list.arraySize();
    // Both limits are checked before space is reserved, so an oversized list costs no allocation
    // here.
    if (count < 3) list.fail("a polygon needs at least 3 points");
    if (count > kMaxPolygonPoints) list.fail("a polygon has at most 10000 points");
    s.points.reserve(count);
    list.eachElement([&](const MovieNode& point) {
        // This check also keeps the index into xy below 2 in the loop that follows.
        if (!point.isArray() || point.arraySize() != 2) point.fail("expected a point [x, y]");
        double xy[2];
        std::size_t i = 0;
        point.eachElement([&](const MovieNode& v) {
            xy[i] = v.number();
            // The index moves on inside this test, so the next element lands in the other slot.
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
            // expectObject comes before the lookups: it refuses keys that belong to other types,
            // such as "outline" on a line, and keeps the members for the reads after it.
            r.expectObject({"type", "x", "y", "x2", "y2", "width", "color"});
            s.points = {{readCoordinate(r, "x"), readCoordinate(r, "y")}, {readCoordinate(r, "x2"), readCoordinate(r, "y2")}};
            s.width = positive(r, "width", 1);
            s.color = readColor(r, "#ffffff");
            boundPoints(s, s.width / 2);
            // A line returns early because it has no fill or outline; its "color" is the stroke,
            // so "none" is refused here.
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
    // A polygon already has its box from its points; the other types left here must give w and h,
    // and zero is accepted.
    if (s.type != Shape::Type::Polygon) {
        s.x = readCoordinate(r, "x");
        s.y = readCoordinate(r, "y");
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


Label::Font labelFont(const MovieNode& r) {
    auto f = r.optional("font");
    if (!f) return Label::Font::Sans;
    std::string_view name = f->textView();
    if (name == "sans") return Label::Font::Sans;
    if (name == "serif") return Label::Font::Serif;
    if (name == "music") return Label::Font::Music;
    f->fail("unknown font \"" + std::string(name) + "\" (sans, serif or music)");
}

Label::Align labelAlign(const MovieNode& r) {
    auto a = r.optional("align");
    if (!a) return Label::Align::Left;
    std::string_view name = a->textView();
    if (name == "left") return Label::Align::Left;
    if (name == "center") return Label::Align::Center;
    if (name == "right") return Label::Align::Right;
    a->fail("unknown alignment \"" + std::string(name) + "\" (left, center or right)");
}

}  // namespace

double readCoordinate(const MovieNode& r, std::string_view key) {
    auto v = r.optional(key);
    if (!v) return 0;
    double d = v->number();
    // The limit itself is allowed on both sides, so -1000000 and 1000000 pass.
    if (std::fabs(d) > kMaxCoordinate) v->fail("is out of range");
    return d;
}

std::string readColor(const MovieNode& r, const char* absent) {
    auto c = r.optional("color");
    // Only a colour from the file is checked; `absent` is handed back as given.
    return c ? colorText(*c) : absent;
}

double readTextSize(const MovieNode& r, double absent) {
    auto v = r.optional("size");
    if (!v) return absent;
    double d = v->number();
    if (d <= 0 || d > kMaxTextSize) v->fail("must be above 0 and at most 1000");
    return d;
}

std::vector<Shape> readShapes(const MovieNode& symbol) {
    std::vector<Shape> shapes;
    auto list = symbol.optional("shapes");
    if (!list) return shapes;
    // arraySize also refuses a value that is not an array, before anything is read.
    shapes.reserve(list->arraySize());
    list->eachElement([&](const MovieNode& r) { shapes.push_back(readShape(r)); });
    return shapes;
}

std::vector<Label> readLabels(const MovieNode& symbol) {
    std::vector<Label> labels;
    auto list = symbol.optional("labels");
    if (!list) return labels;
    labels.reserve(list->arraySize());
    list->eachElement([&](const MovieNode& r) {
        r.expectObject({"x", "y", "text", "size", "color", "font", "align", "bold"});
        Label l;
        l.x = readCoordinate(r, "x");
        l.y = readCoordinate(r, "y");
        l.text = r.required("text").text();
        // Passing the label's own size as the fallback keeps the default set by Label when the key
        // is absent.
        l.size = readTextSize(r, l.size);
        // Labels default to black, unlike shapes, which default to white.
        l.color = readColor(r, "#000000");
        l.font = labelFont(r);
        l.align = labelAlign(r);
        if (auto bold = r.optional("bold")) l.bold = bold->boolean();
        labels.push_back(std::move(l));
    });
    return labels;
}

}  // namespace clave
