#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/container.h"
#include "runtime/movie_definition.h"

namespace clave::window {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// "#rrggbb"; anything else gives the fallback.
Rgb parseColor(std::string_view text, Rgb fallback);

// One thing to draw, in stage coordinates.
// - Rect, RoundRect, Ellipse: the box x, y, w, h; Polygon: its points. These
//   are filled with color when filled, and outlined when outlineWidth > 0.
// - Line: from points[0] to points[1], lineWidth wide, in color.
// - Text: size pixels high, its top at y and x its left edge, middle or right
//   edge by align; a text field's text also carries its box in w and h.
struct DrawCommand {
    enum class Kind { Rect, Text, RoundRect, Ellipse, Line, Polygon };
    Kind kind = Kind::Rect;
    double x = 0, y = 0, w = 0, h = 0;
    Rgb color;
    std::string text;
    double size = 0;
    bool filled = true;
    Rgb outline{};
    double outlineWidth = 0;
    double radius = 0;
    double lineWidth = 1;
    std::vector<ShapePoint> points{};
    Label::Font font = Label::Font::Sans;
    Label::Align align = Label::Align::Left;
    bool bold = false;
    double opacity = 1;  // below 1, what is beneath shows through
    bool operator==(const DrawCommand&) const = default;
};

// What the stage shows, lowest first: each visible object's shapes, then its
// labels, then a text field's text, then its children on top.
std::vector<DrawCommand> buildDrawList(const Container& root);

}  // namespace clave::window
