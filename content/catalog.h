#pragma once

#include <string>
#include <vector>

namespace clave::content {

struct GeneratedMovie {
    std::string name;  // relative name, without ".json"
    std::string text;
};

// Every movie file of the app, as the content tool writes it.
std::vector<GeneratedMovie> allMovies();

}  // namespace clave::content
