/*
 * Gathers the generated movies into one list of names and texts: the demo, the tap-along movies
 * from their own helper, then startup and main.
 */
#include "catalog.h"

#include "demo_movie.h"
#include "main_movie.h"
#include "shell/startup_root_names.h"
#include "tap_along_movie.h"

namespace clave::content {

std::vector<GeneratedMovie> allMovies() {
    std::vector<GeneratedMovie> movies;
    movies.push_back({"demo", demoMovie()});
    addTapAlongMovies(movies);
    movies.push_back({StartupRootNames::kStartupMovie, startupMovie()});
    movies.push_back({StartupRootNames::kMainMovie, mainMovie()});
    return movies;
}

}  // namespace clave::content
