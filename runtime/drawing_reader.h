#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json_reader.h"
#include "movie_definition.h"
#include "simdjson_values.h"

namespace clave {

// What a movie file's symbols draw, read and checked: shapes, labels and the
// numbers and colours they are made of. A bad value throws JsonError naming its path.
using MovieNode = BasicJsonNode<simdjson::dom::element>;

inline constexpr double kMaxCoordinate = 1e6;
inline constexpr double kMaxTextSize = 1000;

// A position under `key`: 0 when absent, at most kMaxCoordinate either way.
double readCoordinate(const MovieNode& r, std::string_view key);
// A colour "#rrggbb" under "color", or `absent`.
std::string readColor(const MovieNode& r, const char* absent);
// A text's height in pixels under "size": a size of none, or one no screen can show, is refused.
double readTextSize(const MovieNode& r, double absent);

// A symbol's "shapes" and "labels", empty when absent.
std::vector<Shape> readShapes(const MovieNode& symbol);
std::vector<Label> readLabels(const MovieNode& symbol);

}  // namespace clave
