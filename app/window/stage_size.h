#pragma once

namespace clave::window {

// The stage's size as a window or a screenshot shows it: the tablet layout
// (1024 x 768) fills it and the phone layout (480 x 640) sits at its top left.
constexpr int kStageWidth = 1024;
constexpr int kStageHeight = 768;

}  // namespace clave::window
