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

// The menus' colours: a dark ground, lighter surfaces, one colour per section.
inline constexpr const char* kMenuColor = "#161a22";
inline constexpr const char* kHeaderColor = "#0f1218";
inline constexpr const char* kPageColor = "#1e2330";
inline constexpr const char* kCardColor = "#262d3d";
inline constexpr const char* kCardEdge = "#343d52";
inline constexpr const char* kButtonColor = "#3d7be0";
inline constexpr const char* kBackColor = "#4a5368";
inline constexpr const char* kPanelColor = "#222838";
inline constexpr const char* kLinkColor = "#23a06a";
inline constexpr const char* kCalmColor = "#8e5ce0";
inline constexpr const char* kHeadingColor = "#f2c14e";
inline constexpr const char* kMutedText = "#a3abbd";
inline constexpr const char* kRockColor = "#e0523f";
inline constexpr const char* kBluesColor = "#3d7be0";
inline constexpr const char* kFunkColor = "#e8932c";
inline constexpr const char* kLatinColor = "#25a36b";
inline constexpr const char* kRhythmColor = "#8e5ce0";
inline constexpr const char* kNotesColor = "#1699a3";

// The menu's own picture, under its sections and panels: the header with the
// app's title, and the home screen in the movie area. A kept section's cover
// draws the home screen again over its list.
void drawMenuGround(ClipWriter& menu, const MenuTexts& texts, const ShellLayout& layout);
void drawHome(ClipWriter& clip, const MenuTexts& texts, const ShellLayout& layout);

}  // namespace clave::content
