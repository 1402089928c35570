#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalog.h"
#include "lessons/note_schedule.h"
#include "runtime/music.h"

namespace clave::content {

enum class TapAlongKind { Lesson, Rhythm };

// The music a movie's backing plays, from the step that starts it.
using BackingOf = std::function<Music(const NoteSchedule& schedule, int startStep)>;

// The movie file of one lesson or rhythm drill: a tap-along root carrying
// `schedule`, laid out in 480 x 320 with its start, stop and pause controls,
// its score and its tap notes, its backing (with the guide voice on the note
// steps) from the first playing step, and a bell on each hit.
std::string tapAlongMovie(const std::string& title, const NoteSchedule& schedule, TapAlongKind kind,
                          const BackingOf& backing);

// The sixty lesson movies and the thirty rhythm movies.
void addTapAlongMovies(std::vector<GeneratedMovie>& movies);

}  // namespace clave::content
