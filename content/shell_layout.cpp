/*
 * Supplies the measurements of the phone and tablet menus, the captioned box used for their
 * controls, and the names of menu and launcher symbols. Drawing code takes one layout and computes
 * positions from it, while its id goes into the symbol ids, which keeps the two layouts' symbols
 * apart.
 */
#include "shell_layout.h"

#include <algorithm>

#include "shell/screen_sizes.h"

namespace clave::content {

const ShellLayout& phoneLayout() {
    // The numbers depend on each other: thirty rhythm drills fill six rows of five, ending at 94 +
    // 29 * 5 + 26 = 265, just above the movie at 272.
    static const ShellLayout layout{
        .id = "phone", .width = kPhoneScreen.width, .height = kPhoneScreen.height, .headerHeight = 50,
        .rowY = 56, .rowX = 4, .sectionW = 76, .sectionH = 30, .sectionPitch = 79,
        .listX = 6, .listY = 94, .cellPitchX = 94, .cellPitchY = 29, .openW = 60, .sideW = 28, .controlH = 26,
        .columns = 5,
        .movieX = 0, .movieY = 272,
        .page = {0, 90, kPhoneScreen.width, 504, kPageColor},
        .barY = 600, .barH = 32, .backW = 96, .openerX = 192, .openerW = 94, .openerPitch = 96,
        .textSize = 12,
    };
    return layout;
}

const ShellLayout& tabletLayout() {
    static const ShellLayout layout{
        .id = "tablet", .width = kTabletScreen.width, .height = kTabletScreen.height, .headerHeight = 64,
        .rowY = 72, .rowX = 16, .sectionW = 160, .sectionH = 40, .sectionPitch = 166,
        .listX = 16, .listY = 128, .cellPitchX = 164, .cellPitchY = 38, .openW = 110, .sideW = 44, .controlH = 34,
        .columns = 3,
        .movieX = 528, .movieY = 128,
        .page = {0, 120, kTabletScreen.width, 584, kPageColor},
        .barY = 712, .barH = 40, .backW = 140, .openerX = 600, .openerW = 130, .openerPitch = 140,
        .textSize = 14,
    };
    return layout;
}

void controlSymbol(MovieWriter& movie, const std::string& id, double w, double h, const std::string& color,
                   const std::string& text, double size) {
    // Drawn from its own origin, so the placing clip decides the position. The corner radius is
    // 6.5 for a height of 26 and stays at 8 from a height of 32 up.
    movie.clip(id, "", 1)
        .shape(RoundRect{0, 0, w, h, std::min(8.0, h / 4), color})
        .label({.x = w / 2, .y = (h - size) / 2 - 1, .text = text, .size = size, .color = "#ffffff",
                .align = Align::Center});
}

std::string menuSymbolId(const MenuTexts& texts, const ShellLayout& layout) {
    return "menu_" + texts.suffix + "_" + layout.id;
}

std::string launcherSymbolId(const std::string& className, const ShellLayout& layout) {
    return layout.id + "_" + className;
}

}  // namespace clave::content
