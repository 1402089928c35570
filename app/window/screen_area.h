#pragma once

#include <optional>

#include "runtime/container.h"

namespace clave::window {

// The part of the stage that the window shows, in stage coordinates, and the
// language of the menu in use (an index as the main root counts languages:
// Spanish 0, English 1, Italian 2, French 3, Portuguese 4).
struct ScreenArea {
    double x = 0, y = 0, width = 0, height = 0;
    std::optional<int> language;
    bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const ScreenArea&) const = default;
};

// Once the main root has been given a layout, that layout's screen; until
// then the size of the outermost movie on the stage (the start-up movie, which
// the size choice covers whole, or a movie opened alone), measured by the
// shapes of its root and of what its layout places on it. With nothing to
// measure yet, the start-up screen.
ScreenArea screenAreaOf(const Container& stageRoot);

}  // namespace clave::window
