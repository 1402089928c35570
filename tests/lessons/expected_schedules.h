#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "lessons/note_schedule.h"

namespace clave::testing {

// What a movie file must carry, built from the tables the movies are checked
// against, and the score text after one hit on every tap note it arms.
struct ExpectedMovie {
    std::string file;    // "lecciones/blues1"
    std::string source;  // the lesson whose schedule it carries: itself, or the one chosen for it
    NoteSchedule schedule;
    std::string fullScoreText;
};

inline void PrintTo(const ExpectedMovie& movie, std::ostream* out) { *out << movie.file; }

// The twenty lessons with a schedule of their own, then the thirty rhythm drills.
std::vector<ExpectedMovie> ownScheduleMovies();
// All ninety, the forty lessons that carry another's schedule included.
std::vector<ExpectedMovie> allTapAlongMovies();

}  // namespace clave::testing
