#pragma once

namespace clave::window {

// The whole stage: the largest screen the app is laid out for, the tablet's
// (the start-up screens' too). The window and the screenshot show the part in
// use (screen_area.h); pictures of the whole stage use this.
constexpr int kStageWidth = 1024;
constexpr int kStageHeight = 768;

}  // namespace clave::window
