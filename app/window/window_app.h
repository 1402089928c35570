#pragma once

#include <ostream>

#include "runtime/runtime.h"
#include "stage_size.h"

namespace clave::window {

// Runs the stage in a window until it is closed: 24 ticks a second, the stage
// (kStageWidth x kStageHeight, scaled to fit the window, keeping its shape) drawn after each, a click (press and release over the same object) clicks
// what the stage finds there. Sounds play while an audio device is there.
// Returns the exit status: 0 when closed, 1 when no window or font is to be had.
int runWindow(Runtime& runtime, std::ostream& err);

}  // namespace clave::window
