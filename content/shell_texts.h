#pragma once

#include <array>
#include <string>
#include <vector>

namespace clave::content {

// The texts of one language's menus, in its own words.
struct MenuTexts {
    std::string suffix;        // the language suffix of the main movie's names: esp, ing, ...
    std::string languageName;  // on its button at the language choice
    std::string title;
    std::string rock, blues, funk, latin, rhythm, notes;  // section buttons
    std::string rockPage, bluesPage, funkPage, latinPage, rhythmPage, notesPage;  // list titles
    std::string back;
    std::string instructions, moreApps, otherApps, close;  // panel controls
    std::vector<std::string> instructionLines;
    std::string appsHeading;
};

// Spanish, English, Italian, French, Portuguese: the main root's language order.
const std::array<MenuTexts, 5>& menuTexts();

}  // namespace clave::content
