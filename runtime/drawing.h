#pragma once

#include "display_object.h"
#include "movie_definition.h"

namespace clave {

// Whether a point in an object's own coordinates lies on one of its symbol's shapes.
bool shapesContain(const Symbol* symbol, Point p);

}  // namespace clave
