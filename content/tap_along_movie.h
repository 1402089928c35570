#pragma once

#include <string>
#include <vector>

#include "catalog.h"
#include "lessons/note_schedule.h"

namespace clave::content {

enum class TapAlongKind { Lesson, Rhythm };

// The movie file of one lesson or rhythm drill: a tap-along root carrying
// `schedule`, laid out in 480 x 320 with its start, stop and pause controls,
// its score and its tap notes, and sound cues for its backing and its notes.
std::string tapAlongMovie(const std::string& title, const NoteSchedule& schedule, TapAlongKind kind);

// The sixty lesson movies and the thirty rhythm movies.
void addTapAlongMovies(std::vector<GeneratedMovie>& movies);

}  // namespace clave::content
