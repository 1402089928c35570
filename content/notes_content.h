#pragma once

#include "movie_writer.h"
#include "shell_layout.h"

namespace clave::content {

// The notes section's content in the main movie: the eighteen exercise
// launchers and the notes chart launcher of one layout, placed in the
// section's list; the chart and pager; the exercises with their note clips.
// An open exercise or the chart takes the movie area of the layout (480 x 320
// from the launcher's origin), beside the list.
void writeNotesLaunchers(MovieWriter& movie, const ShellLayout& layout);
void placeNotesLaunchers(ClipWriter& section, const ShellLayout& layout, int from, int to);
// Shared by both layouts: the exercises and the chart content.
void writeExercises(MovieWriter& movie);
void writeNotesChart(MovieWriter& movie);

}  // namespace clave::content
