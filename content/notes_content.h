#pragma once

#include <string>

#include "movie_writer.h"
#include "shell_layout.h"
#include "shell_texts.h"

namespace clave::content {

// The notes section's content in the main movie, in each language: the
// eighteen exercise launchers and the notes chart launcher of one layout,
// placed in the section's list; the chart and pager; the exercises with
// their note clips. An open exercise or the chart takes the movie area of the
// layout (480 x 320 from the launcher's origin), beside or below the list.
void writeNotesLaunchers(MovieWriter& movie, const ShellLayout& layout);
void placeNotesLaunchers(ClipWriter& section, const MenuTexts& texts, const ShellLayout& layout, int from, int to);
// The exercises and the chart content of every language, shared by both layouts.
void writeExercises(MovieWriter& movie);
void writeNotesChart(MovieWriter& movie);

// The symbol each open of a launcher makes: one per exercise class and language.
std::string exerciseSymbolId(const std::string& exerciseClass, const MenuTexts& texts);
inline std::string notesChartId(const MenuTexts& texts) { return "notes_chart_" + texts.suffix; }
inline std::string notesPagerId(const MenuTexts& texts) { return "notes_pager_" + texts.suffix; }
// The pager sits under the chart, within the movie area.
inline constexpr double kPagerY = 214;
inline constexpr double kMovieAreaH = 320;

}  // namespace clave::content
