#pragma once

#include <string>
#include <vector>

namespace clave::window {

// Where Debian's font packages put a plain sans-serif face, in order of preference.
const std::vector<std::string>& defaultFontPaths();

// A face with the signs the plain one lacks, such as the treble clef.
const std::vector<std::string>& symbolFontPaths();

// The first of the paths that is a readable file; empty when none is.
std::string findFont(const std::vector<std::string>& paths);

}  // namespace clave::window
