#include "catalog.h"

#include "demo_movie.h"
#include "tap_along_movie.h"

namespace clave::content {

std::vector<GeneratedMovie> allMovies() {
    std::vector<GeneratedMovie> movies;
    movies.push_back({"demo", demoMovie()});
    addTapAlongMovies(movies);
    return movies;
}

}  // namespace clave::content
