#include "font_locator.h"

#include <fstream>

namespace clave::window {

const std::vector<std::string>& defaultFontPaths() {
    static const std::vector<std::string> paths{
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",            // fonts-dejavu-core
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",  // fonts-liberation
        "/usr/share/fonts/truetype/freefont/FreeSans.ttf",            // fonts-freefont-ttf
    };
    return paths;
}

const std::vector<std::string>& symbolFontPaths() {
    static const std::vector<std::string> paths{
        "/usr/share/fonts/truetype/freefont/FreeSerif.ttf",  // fonts-freefont-ttf
    };
    return paths;
}

std::string findFont(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (std::ifstream(path, std::ios::binary).good()) return path;
    return {};
}

}  // namespace clave::window
