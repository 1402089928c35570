#include "catalog.h"

#include "demo_movie.h"

namespace clave::content {

std::vector<GeneratedMovie> allMovies() {
    std::vector<GeneratedMovie> movies;
    movies.push_back({"demo", demoMovie()});
    return movies;
}

}  // namespace clave::content
