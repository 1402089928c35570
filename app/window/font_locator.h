#pragma once

#include <string>
#include <vector>

namespace clave::window {

// Where Debian's font packages put a plain sans-serif face, in order of preference.
const std::vector<std::string>& defaultFontPaths();

// A face with the signs the plain one lacks, such as the treble clef: the
// music face too, whose Musical Symbols block holds clefs, notes and rests.
const std::vector<std::string>& symbolFontPaths();

// The first of the paths that is a readable file; empty when none is.
std::string findFont(const std::vector<std::string>& paths);

// The faces the stage is drawn with; an empty path is a face not installed.
struct FontFiles {
    std::string sans, sansBold, serif, serifBold, music;
};

// The installed faces: DejaVu (fonts-dejavu-core), falling back on FreeFont
// (fonts-freefont-ttf), which also gives the music face.
FontFiles installedFonts();

}  // namespace clave::window
