// The launchers of the notes section, one set per layout.
#include "notes_content.h"
#include "shell/exercise_launcher_names.h"

namespace clave::content {

namespace {

using Names = NotesLauncherNames;
using Exercise = ExerciseLauncherSteps;
using Chart = NotesChartLauncherSteps;
constexpr int kExerciseLauncherSteps = Exercise::kExerciseRunningStep;
constexpr int kChartLauncherSteps = Chart::kChartShownStep;
constexpr const char* kChartLauncherClass = Names::kChartLauncherClass;
constexpr double kPagerY = 214;

// "Con 1", "Sin 2 B", "Con 3 C": kind and level, then the variant.
std::string openCaption(const ExerciseLauncherName& name) {
    std::string exercise = name.exerciseClass();  // vesk_ej_esp_<kind><level><variant>
    std::string rest = exercise.substr(std::string("vesk_ej_esp_").size());
    std::string caption = (rest.starts_with("con") ? "Con " : "Sin ") + rest.substr(3, 1);
    if (rest.ends_with("bis")) caption += " B";
    if (rest.ends_with("copy")) caption += " C";
    return caption;
}

// Where the open button of the launcher in list cell `cell` sits, in the
// launcher's coordinates (its origin is the movie area's corner).
struct Cell {
    double x, y;
};
Cell cellPoint(const ShellLayout& layout, int cell) {
    return {layout.listX + layout.cellPitchX * (cell % layout.columns) - layout.movieX,
            layout.listY + layout.cellPitchY * (cell / layout.columns) - layout.movieY};
}

std::string instanceOf(const ExerciseLauncherName& name) {
    std::string form = name.form == "CON" ? "con" : name.form.empty() ? "sin" : name.form;
    return "ejer" + std::to_string(name.k) + form;
}

}  // namespace

void writeNotesLaunchers(MovieWriter& movie, const ShellLayout& layout) {
    const std::string side = layout.id;
    // The chart launcher comes first in the list, then the exercises.
    Cell at = cellPoint(layout, 0);
    std::string open = "open_" + side + "_chart";
    controlSymbol(movie, open, layout.openW, layout.controlH, kLinkColor, "Notas", layout.textSize);
    movie.clip(launcherSymbolId(kChartLauncherClass, layout), kChartLauncherClass, kChartLauncherSteps)
        .place(Names::kOpenButton, open, Chart::kIdleStep, kChartLauncherSteps, at.x, at.y)
        .place("chart", "notes_chart", Chart::kChartShownStep, Chart::kChartShownStep, 0, 0)
        .place("pager", "notes_pager", Chart::kChartShownStep, Chart::kChartShownStep, 0, kPagerY);
    int cell = 1;
    for (const ExerciseLauncherName& name : exerciseLauncherNames()) {
        at = cellPoint(layout, cell++);
        open = "open_" + side + "_" + instanceOf(name);
        controlSymbol(movie, open, layout.openW, layout.controlH, kButtonColor, openCaption(name), layout.textSize);
        // The open button stays at every step: a second open adds a second
        // exercise above the first.
        movie.clip(launcherSymbolId(name.className(), layout), name.className(), kExerciseLauncherSteps)
            .place(Names::kOpenButton, open, Exercise::kIdleStep, kExerciseLauncherSteps, at.x, at.y);
    }
}

void placeNotesLaunchers(ClipWriter& section, const ShellLayout& layout, int from, int to) {
    section.place("tabla", launcherSymbolId(kChartLauncherClass, layout), from, to, layout.movieX, layout.movieY, 1);
    for (const ExerciseLauncherName& name : exerciseLauncherNames())
        section.place(instanceOf(name), launcherSymbolId(name.className(), layout), from, to, layout.movieX,
                      layout.movieY, 1);
}

}  // namespace clave::content
