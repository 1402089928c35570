// The launchers of the notes section, one set per language and layout: the
// chart button across the top, then the exercises in two blocks, against the
// clock and at the learner's pace, a row per level, a button per variant.
#include "exercises/exercise_table.h"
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
constexpr int kLevels = 3;

// Where the list's parts sit, in the section's coordinates.
struct NotesList {
    double x, chartY, chartH;
    double headingY, rowY, rowPitch, rowH;
    double blockW, levelW, buttonW, buttonGap;
    double textSize;
};

NotesList listOf(const ShellLayout& layout) {
    if (layout.id == "tablet")
        return {.x = 16, .chartY = 130, .chartH = 42, .headingY = 190, .rowY = 218, .rowPitch = 54, .rowH = 44,
                .blockW = 240, .levelW = 84, .buttonW = 46, .buttonGap = 6, .textSize = 16};
    return {.x = 8, .chartY = 96, .chartH = 30, .headingY = 132, .rowY = 152, .rowPitch = 38, .rowH = 32,
            .blockW = 228, .levelW = 70, .buttonW = 46, .buttonGap = 6, .textSize = 13};
}

// Where an exercise's open button sits in the list: its block by kind, its
// row by level, its column by variant.
struct Cell {
    int block, row, column;
};
Cell cellOf(const ExerciseClass& exercise) {
    // By its name: sin2 asks the notes of sin1, but is listed as level 2.
    int level = exercise.className[std::string("vesk_ej_esp_con").size()] - '0';
    int column = exercise.variant.empty() ? 0 : exercise.variant == "bis" ? 1 : 2;
    return {exercise.family->con ? 0 : 1, level - 1, column};
}

// The button's number in its block: 1 to 9, by level, then variant.
int numberOf(Cell cell) { return cell.row * 3 + cell.column + 1; }

std::string instanceOf(const ExerciseLauncherName& name) {
    std::string form = name.form == "CON" ? "con" : name.form.empty() ? "sin" : name.form;
    return "ejer" + std::to_string(name.k) + form;
}

std::string tailOf(const MenuTexts& texts, const ShellLayout& layout) { return "_" + texts.suffix + "_" + layout.id; }

std::string chartLauncherId(const MenuTexts& texts, const ShellLayout& layout) {
    return std::string(kChartLauncherClass) + tailOf(texts, layout);
}
std::string exerciseLauncherId(const ExerciseLauncherName& name, const MenuTexts& texts, const ShellLayout& layout) {
    return name.className() + tailOf(texts, layout);
}

// The headings of the two blocks and the level of each row.
void writeHeadings(MovieWriter& movie, const std::string& id, const MenuTexts& texts, const NotesList& list) {
    ClipWriter& clip = movie.clip(id, "", 1);
    for (int block = 0; block < 2; ++block) {
        double x = list.x + (list.blockW + 2 * list.buttonGap) * block;
        clip.label({x, list.headingY, block == 0 ? texts.notesTexts.timed : texts.notesTexts.untimed, list.textSize,
                    kHeadingColor});
        for (int row = 0; row < kLevels; ++row)
            clip.label({x, list.rowY + row * list.rowPitch + (list.rowH - list.textSize) / 2,
                        texts.notesTexts.level + " " + std::to_string(row + 1), list.textSize, "#ffffff"});
    }
}

}  // namespace

std::string exerciseSymbolId(const std::string& exerciseClass, const MenuTexts& texts) {
    return exerciseClass + "_" + texts.suffix;
}

namespace {

void writeLanguageLaunchers(MovieWriter& movie, const MenuTexts& texts, const ShellLayout& layout) {
    const std::string tail = tailOf(texts, layout);
    const NotesList list = listOf(layout);
    // A launcher's origin is the movie area's corner, where its content shows.
    const double dx = -layout.movieX, dy = -layout.movieY;
    writeHeadings(movie, "notes_headings" + tail, texts, list);

    std::string open = "open_chart" + tail;
    controlSymbol(movie, open, 2 * list.blockW + 2 * list.buttonGap, list.chartH, kLinkColor,
                  "\u266A  " + texts.notesTexts.chart, list.textSize);
    movie.clip(chartLauncherId(texts, layout), kChartLauncherClass, kChartLauncherSteps)
        .place(Names::kOpenButton, open, Chart::kIdleStep, kChartLauncherSteps, list.x + dx, list.chartY + dy)
        .place("chart", notesChartId(texts), Chart::kChartShownStep, Chart::kChartShownStep, 0, 0)
        .place("pager", notesPagerId(texts), Chart::kChartShownStep, Chart::kChartShownStep, 0, kPagerY);

    for (const ExerciseLauncherName& name : exerciseLauncherNames()) {
        const std::string exercise = name.exerciseClass();
        Cell cell = cellOf(*findExerciseClass(exercise));
        double x = list.x + (list.blockW + 2 * list.buttonGap) * cell.block + list.levelW +
                   (list.buttonW + list.buttonGap) * cell.column;
        double y = list.rowY + list.rowPitch * cell.row;
        open = "open_" + instanceOf(name) + "_" + layout.id;
        controlSymbol(movie, open, list.buttonW, list.rowH, cell.block == 0 ? kButtonColor : kCalmColor,
                      std::to_string(numberOf(cell)), list.textSize + 2);
        // The open button stays at every step: a second open adds a second
        // exercise above the first.
        movie.clip(exerciseLauncherId(name, texts, layout), name.className(), kExerciseLauncherSteps)
            .place(Names::kOpenButton, open, Exercise::kIdleStep, kExerciseLauncherSteps, x + dx, y + dy)
            .data(Json{{Names::kExerciseSymbolKey, exerciseSymbolId(exercise, texts)}});
    }
}

}  // namespace

void writeNotesLaunchers(MovieWriter& movie, const ShellLayout& layout) {
    for (const MenuTexts& texts : menuTexts()) writeLanguageLaunchers(movie, texts, layout);
}

void placeNotesLaunchers(ClipWriter& section, const MenuTexts& texts, const ShellLayout& layout, int from, int to) {
    section.place("encabezados", "notes_headings" + tailOf(texts, layout), from, to, 0, 0);
    section.place("tabla", chartLauncherId(texts, layout), from, to, layout.movieX, layout.movieY, 1);
    for (const ExerciseLauncherName& name : exerciseLauncherNames())
        section.place(instanceOf(name), exerciseLauncherId(name, texts, layout), from, to, layout.movieX,
                      layout.movieY, 1);
}

}  // namespace clave::content
