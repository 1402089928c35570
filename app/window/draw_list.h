#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/container.h"

namespace clave::window {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// "#rrggbb"; anything else gives the fallback.
Rgb parseColor(std::string_view text, Rgb fallback);

// One thing to draw, in stage coordinates: a filled rectangle, or a text whose
// top left corner is at x, y and whose height in pixels is size.
struct DrawCommand {
    enum class Kind { Rect, Text };
    Kind kind = Kind::Rect;
    double x = 0, y = 0, w = 0, h = 0;
    Rgb color;
    std::string text;
    double size = 0;
    bool operator==(const DrawCommand&) const = default;
};

// What the stage shows, lowest first: each visible object's shapes, then its
// labels, then a text field's text, then its children on top.
std::vector<DrawCommand> buildDrawList(const Container& root);

}  // namespace clave::window
