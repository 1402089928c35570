#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace clave::content {

// The texts of the notes section's screens: its list, the exercises, the
// notes chart and its pager.
struct NotesTexts {
    std::string chart;               // the chart launcher's open button
    std::string timed, untimed;      // the two kinds of exercise (the note moves on by itself, or waits)
    std::string level;               // "Nivel": followed by the level digit
    std::string play, skip, finish;  // the exercise's play control, error control, finish step
    std::string score;               // beside the score
    std::string readNote;            // the exercise's opening step
    std::string timedHint;           // under it, in a timed exercise
    std::string chartHint;           // above the chart's note buttons
    std::string pagerClose, pagerNext, pagerPrevious;
    std::array<std::string, 3> pages;
};

// The texts of one language's menus, in its own words.
struct MenuTexts {
    std::string suffix;        // the language suffix of the main movie's names: esp, ing, ...
    std::string languageName;  // on its button at the language choice
    std::string title;
    // The home screen, in the area where lessons and exercises show.
    std::string tagline;
    std::array<std::string, 3> homeLines;
    std::string rock, blues, funk, latin, rhythm, notes;  // section buttons
    std::string rockPage, bluesPage, funkPage, latinPage, rhythmPage, notesPage;  // list titles
    std::string back;
    std::string instructions, moreApps, otherApps, close;  // panel controls
    std::vector<std::string> instructionLines;
    std::string appsHeading;
    NotesTexts notesTexts;
    // The names of C D E F G A B, and how the octave digit is counted: French
    // solfège calls middle C "Do3", one below the C4 of the note names.
    std::array<std::string, 7> noteNames;
    int octaveOffset = 0;
};

// Spanish, English, Italian, French, Portuguese: the main root's language order.
const std::array<MenuTexts, 5>& menuTexts();

// A note name of the exercises ("E4", "Fs4", "Gb4") as the language writes it:
// "Mi4", "Fa♯4", "Sol♭4"; "E4", "F♯4", "G♭4" in English.
std::string noteCaption(std::string_view note, const MenuTexts& texts);

}  // namespace clave::content
