#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/window/cairo_painter.h"

namespace clave::window {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> data;  // 0xrrggbb
};
Pixels pixelsOf(cairo_surface_t* image);

// How far two pictures differ: the share of pixels off by more than a trace
// of anti-aliasing, and the mean difference of a colour channel. Pictures of
// two sizes differ wholly.
struct Difference {
    double farPixels = 1;
    double meanChannel = 255;
};
Difference compare(const Pixels& a, const Pixels& b);

// Compares a picture with the committed golden/<name>.png, allowing a trace
// of anti-aliasing. A picture that differs is written beside the build's tests
// as <name>-actual.png to look at; with CLAVE_UPDATE_GOLDEN=1 the committed
// picture is replaced instead (look at it before committing).
void expectLikeGolden(const Surface& actual, const std::string& name);

}  // namespace clave::window
