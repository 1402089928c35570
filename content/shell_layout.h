#pragma once

#include <string>

#include "movie_writer.h"
#include "shell_texts.h"

namespace clave::content {

// Where things sit in one layout of the main movie. A lesson or rhythm movie
// is drawn 480 x 320 from `movie`, which is also where every launcher of a
// section has its origin, so an open movie always appears in that area,
// beside the list rather than over it.
struct ShellLayout {
    std::string id;  // "phone" or "tablet": part of the symbol ids
    double width, height;
    double headerHeight;
    // The row of section buttons.
    double rowY, rowX, sectionW, sectionH, sectionPitch;
    // The launcher list: cells by column and row.
    double listX, listY, cellPitchX, cellPitchY, openW, sideW, controlH;
    int columns;
    // The movie area's top left.
    double movieX, movieY;
    // The area a section's list and its movie take, and an open panel covers.
    Rect page;
    // The bottom bar: back button at its left, panel openers at its right.
    double barY, barH, backW, openerX, openerW, openerPitch;
    double textSize;
};

const ShellLayout& phoneLayout();
const ShellLayout& tabletLayout();

// A control of the editor: a one-step plain clip drawn as a filled box with
// its caption, answering clicks on the box.
void controlSymbol(MovieWriter& movie, const std::string& id, double w, double h, const std::string& color,
                   const std::string& text, double size);

// Symbol ids of one language's menu in one layout.
std::string menuSymbolId(const MenuTexts& texts, const ShellLayout& layout);

// The sections and their launchers, the panels: symbols of one menu.
void writeSections(MovieWriter& movie, ClipWriter& menu, const MenuTexts& texts, const ShellLayout& layout);
void writeLaunchers(MovieWriter& movie, const ShellLayout& layout);
void writePanels(MovieWriter& movie, ClipWriter& menu, const MenuTexts& texts, const ShellLayout& layout);

// The launcher symbol of launcher number n of a kind in a layout.
std::string launcherSymbolId(const std::string& className, const ShellLayout& layout);

inline constexpr const char* kMenuColor = "#20242c";
inline constexpr const char* kPageColor = "#2b303b";
inline constexpr const char* kButtonColor = "#3a7bd5";
inline constexpr const char* kBackColor = "#5a6478";
inline constexpr const char* kPanelColor = "#33394a";
inline constexpr const char* kLinkColor = "#3aa070";
inline constexpr const char* kCalmColor = "#7a5cc7";
inline constexpr const char* kHeadingColor = "#f2c14e";

}  // namespace clave::content
