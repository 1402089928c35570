// The start-up movie: shown before any language is chosen, so it says
// nothing in words but the app's name; its enter button is a play sign.
#include <cmath>

#include "main_movie.h"
#include "shell/screen_sizes.h"
#include "movie_writer.h"
#include "shell/startup_root_names.h"
#include "notation_drawings.h"

namespace clave::content {

namespace {

constexpr double kWidth = kStartupScreen.width, kHeight = kStartupScreen.height;
constexpr const char* kGround = "#1b1f27";
constexpr const char* kStaffInk = "#4a5366";
constexpr const char* kGold = "#f0c040";
constexpr const char* kGreen = "#2e9e5b";

// A staff across the screen with a clef and a few notes rising along it.
void drawStaff(ClipWriter& splash, double top) {
    constexpr double kSpace = 16;
    for (int line = 0; line < 5; ++line) splash.shape(Line{60, top + kSpace * line, kWidth - 60, top + kSpace * line, 1.5, kStaffInk});
    splash.label({76, top - 30, "\U0001D11E", 112, kGold, Font::Music});
    struct Note {
        double x;
        int halfSpaces;  // below the top line
        NoteValue value;
    };
    constexpr Note kNotes[] = {{190, 8, NoteValue::Quarter}, {290, 7, NoteValue::Quarter}, {370, 6, NoteValue::Half},
                               {480, 5, NoteValue::Eighth},  {545, 4, NoteValue::Eighth},  {630, 3, NoteValue::Quarter},
                               {710, 4, NoteValue::Quarter}, {800, 2, NoteValue::Half}};
    // As engraved: a note on the middle line or above it has its stem down.
    for (const Note& n : kNotes)
        drawAll(splash, noteDrawing(n.value, n.x, top + kSpace / 2 * n.halfSpaces, 2.3, "#d8dce4",
                                    n.halfSpaces <= 4 ? Stem::Down : Stem::Up));
    splash.shape(Line{kWidth - 66, top, kWidth - 66, top + 4 * kSpace, 2, kStaffInk});
    splash.shape(Line{kWidth - 60, top, kWidth - 60, top + 4 * kSpace, 5, kStaffInk});
}

}  // namespace

std::string startupMovie() {
    MovieWriter movie("startup");
    ClipWriter& enter = movie.clip("enter", "", 1);
    enter.shape(RoundRect{0, 0, 240, 84, 42, kGreen, {}});
    enter.shape(playSign(120, 42, 40, "#ffffff"));

    ClipWriter& splash = movie.clip("splash", "", 1);
    splash.shape(Rect{0, 0, kWidth, kHeight, kGround});
    splash.shape(Rect{0, 0, kWidth, 6, kGold});
    splash.label({kWidth / 2, 70, "Clave", 88, "#ffffff", Font::Serif, Align::Center, true});
    drawStaff(splash, 300);

    // At the main movie step the main movie is shown alone.
    using Startup = StartupRootNames;
    movie.clip("startup", Startup::kClass, Startup::kMainMovieStep)
        .place("splash", "splash", Startup::kStartupStep, Startup::kMainMovieStep - 1, 0, 0)
        .place(Startup::kEnterButton, "enter", Startup::kStartupStep, Startup::kStartupStep, (kWidth - 240) / 2, 540);
    return movie.render();
}

}  // namespace clave::content
