#pragma once

#include <ostream>

#include "runtime/runtime.h"

namespace clave::window {

// The stage's size in the window: the tablet layout (1024 x 768) fills it and
// the phone layout (480 x 640) sits at its top left. The window may be resized;
// the stage is scaled to fit, keeping its shape.
constexpr int kStageWidth = 1024;
constexpr int kStageHeight = 768;

// Runs the stage in a window until it is closed: 24 ticks a second, the stage
// drawn after each, a click (press and release over the same object) clicks
// what the stage finds there. Sounds play while an audio device is there.
// Returns the exit status: 0 when closed, 1 when no window or font is to be had.
int runWindow(Runtime& runtime, std::ostream& err);

}  // namespace clave::window
