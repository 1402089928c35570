#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalog.h"
#include "lessons/note_schedule.h"
#include "runtime/music.h"
#include "tap_along_notation.h"

namespace clave::content {

// The music a movie's backing plays, from the step that starts it.
using BackingOf = std::function<Music(const NoteSchedule& schedule, int startStep)>;

// The movie file of one lesson or rhythm drill: a tap-along root carrying
// `schedule`, laid out in 480 x 320 with its start, stop and pause controls,
// its score, its notes written on a staff line with a "now" mark moving along
// it (a lesson also shows its next row), its backing (with the guide voice on
// the note steps) from the first playing step, and a bell on each hit. Every
// sign is language-free: one movie serves every menu.
std::string tapAlongMovie(const std::string& title, const NoteSchedule& schedule, TapAlongKind kind,
                          const BackingOf& backing);

// The sixty lesson movies and the thirty rhythm movies.
void addTapAlongMovies(std::vector<GeneratedMovie>& movies);

}  // namespace clave::content
