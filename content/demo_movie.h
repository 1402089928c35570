#pragma once

#include <string>

namespace clave::content {

// A tiny movie for trying the runtime from the driver: a button that counts
// its clicks, a blinking light and a short sound.
std::string demoMovie();

}  // namespace clave::content
