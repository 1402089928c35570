/*
 * Flattens a tree of display objects into a list of draw commands, lowest first. The walk is depth
 * first and adds each object's position to its host's origin, so every command carries stage
 * coordinates of its own. The list is also read while it grows: a text field takes its colour from
 * the boxes already in it, so the order of appending decides colours as well as stacking.
 */
#include "draw_list.h"

#include "runtime/button.h"
#include "runtime/clip.h"
#include "runtime/text_field.h"

namespace clave::window {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

const Symbol* symbolOf(const DisplayObject& object) {
    switch (object.kind()) {
        case DisplayObject::Kind::Clip: return static_cast<const Clip&>(object).symbol();
        case DisplayObject::Kind::Button: return static_cast<const Button&>(object).symbol();
        default: return nullptr;
    }
}

// Text fields carry no colour: they are drawn dark on a light ground and
// light on a dark one, judged by the topmost filled box under the field's middle.
Rgb textFieldColor(const std::vector<DrawCommand>& below, double cx, double cy) {
    // Goes from the last command back, since later ones lie on top. Ellipses and polygons are
    // passed over even when they cover the point.
    for (auto it = below.rbegin(); it != below.rend(); ++it) {
        bool box = it->kind == DrawCommand::Kind::Rect || it->kind == DrawCommand::Kind::RoundRect;
        if (!box || !it->filled) continue;
        if (cx < it->x || cx >= it->x + it->w || cy < it->y || cy >= it->y + it->h) continue;
        // The weights add up to 1000, so luma runs from 0 to 255000 and the limit is its middle.
        // Pure green gives 587 * 255 = 149685 and black text; pure red gives 76245 and white.
        int luma = 299 * it->color.r + 587 * it->color.g + 114 * it->color.b;
        return luma >= 128'000 ? kBlack : kWhite;
    }
    return kWhite;  // the window's ground is black
}

DrawCommand::Kind kindOf(Shape::Type type) {
    switch (type) {
        case Shape::Type::RoundRect: return DrawCommand::Kind::RoundRect;
        case Shape::Type::Ellipse: return DrawCommand::Kind::Ellipse;
        case Shape::Type::Line: return DrawCommand::Kind::Line;
        case Shape::Type::Polygon: return DrawCommand::Kind::Polygon;
        case Shape::Type::Rect: break;
    }
    return DrawCommand::Kind::Rect;
}

DrawCommand shapeCommand(const Shape& s, Point origin) {
    DrawCommand c;
    c.kind = kindOf(s.type);
    c.x = origin.x + s.x;
    c.y = origin.y + s.y;
    c.w = s.w;
    c.h = s.h;
    c.filled = s.color != Shape::kNoFill;
    c.color = c.filled ? parseColor(s.color, kWhite) : Rgb{};
    // Without an outline colour the width stays 0, which means no outline.
    if (!s.outline.empty()) {
        c.outline = parseColor(s.outline, kBlack);
        c.outlineWidth = s.outlineWidth;
    }
    c.radius = s.radius;
    c.lineWidth = s.type == Shape::Type::Line ? s.width : 1;
    c.points.reserve(s.points.size());
    // Points are relative to the symbol like x and y, so they need the same shift.
    for (const ShapePoint& p : s.points) c.points.push_back({origin.x + p.x, origin.y + p.y});
    return c;
}

void drawSymbol(const Symbol& symbol, Point origin, std::vector<DrawCommand>& out) {
    for (const Shape& s : symbol.shapes) out.push_back(shapeCommand(s, origin));
    for (const Label& l : symbol.labels) {
        DrawCommand c{DrawCommand::Kind::Text, origin.x + l.x, origin.y + l.y, 0, 0, parseColor(l.color, kBlack), l.text, l.size};
        c.font = l.font;
        c.align = l.align;
        c.bold = l.bold;
        out.push_back(std::move(c));
    }
}

void drawObject(const DisplayObject& object, Point hostOrigin, std::vector<DrawCommand>& out) {
    // Returning here leaves out the children too, so a hidden container hides its whole subtree.
    if (!object.visible()) return;
    Point origin{hostOrigin.x + object.position().x, hostOrigin.y + object.position().y};
    if (const Symbol* symbol = symbolOf(object)) drawSymbol(*symbol, origin, out);
    if (object.kind() == DisplayObject::Kind::TextField) {
        const auto& field = static_cast<const TextField&>(object);
        const Symbol* symbol = field.symbol();
        // A field without a symbol gets size 12 and an empty box, so its colour is judged at its
        // origin.
        double size = symbol != nullptr ? symbol->textSize : 12;
        double w = symbol != nullptr ? symbol->width : 0;
        double h = symbol != nullptr ? symbol->height : 0;
        // The colour is worked out before the command is added, so it sees only what lies below
        // the field.
        if (!field.text().empty())
            out.push_back({DrawCommand::Kind::Text, origin.x, origin.y, w, h,
                           textFieldColor(out, origin.x + w / 2, origin.y + h / 2), field.text(), size});
    }
    if (object.isContainer())
        for (const auto& child : static_cast<const Container&>(object).children()) drawObject(*child, origin, out);
}

}  // namespace

Rgb parseColor(std::string_view text, Rgb fallback) {
    if (text.size() != 7 || text[0] != '#') return fallback;
    int v[6];
    for (std::size_t i = 0; i < 6; ++i)
        if ((v[i] = hexDigit(text[i + 1])) < 0) return fallback;
    // Joins two hex digits into one byte: "#1a2b3c" gives 26, 43 and 60.
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(v[i] * 16 + v[i + 1]); };
    return {byte(0), byte(2), byte(4)};
}

std::vector<DrawCommand> buildDrawList(const Container& root) {
    std::vector<DrawCommand> out;
    drawObject(root, {0, 0}, out);
    return out;
}

}  // namespace clave::window
