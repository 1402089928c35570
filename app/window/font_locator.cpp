/*
 * Finds font files by trying fixed paths in order and taking the first that opens. Nothing found
 * is remembered, so each call of installedFonts looks at the disk again.
 */
#include "font_locator.h"

#include <fstream>

namespace clave::window {

namespace {
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";      // fonts-dejavu-core
const std::string kFreeFont = "/usr/share/fonts/truetype/freefont/";  // fonts-freefont-ttf
}  // namespace

const std::vector<std::string>& defaultFontPaths() {
    static const std::vector<std::string> paths{
        kDejaVu + "DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",  // fonts-liberation
        kFreeFont + "FreeSans.ttf",
    };
    return paths;
}

const std::vector<std::string>& symbolFontPaths() {
    static const std::vector<std::string> paths{kFreeFont + "FreeSerif.ttf"};
    return paths;
}

std::string findFont(const std::vector<std::string>& paths) {
    // Opening tests only that the file can be read, not that it holds a font.
    for (const std::string& path : paths)
        if (std::ifstream(path, std::ios::binary).good()) return path;
    return {};
}

FontFiles installedFonts() {
    FontFiles fonts;
    fonts.sans = findFont(defaultFontPaths());
    fonts.sansBold = findFont({kDejaVu + "DejaVuSans-Bold.ttf", kFreeFont + "FreeSansBold.ttf"});
    fonts.serif = findFont({kDejaVu + "DejaVuSerif.ttf", kFreeFont + "FreeSerif.ttf"});
    fonts.serifBold = findFont({kDejaVu + "DejaVuSerif-Bold.ttf", kFreeFont + "FreeSerifBold.ttf"});
    // Where DejaVu Serif is missing, serif and music can both be FreeSerif.ttf, so the paths in
    // FontFiles need not differ.
    fonts.music = findFont(symbolFontPaths());
    return fonts;
}

}  // namespace clave::window
