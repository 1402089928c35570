#pragma once

#include <string>

namespace clave::content {

// The start-up movie: its root and the enter button.
std::string startupMovie();
// The main movie `2`: the layout and language choice and the ten menus.
std::string mainMovie();

}  // namespace clave::content
