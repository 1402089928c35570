#pragma once

#include <string>
#include <vector>

#include "movie_writer.h"
#include "tap_along_notation.h"

namespace clave::content {

// The drawings of notation and of the tap-along controls, built from shapes
// so they are sharp at any size. Notes are centred on their head at cx, cy;
// `scale` 1 is a head 12 pixels wide.
std::vector<Drawing> noteDrawing(NoteValue value, double cx, double cy, double scale, const std::string& ink);
// The cross head of a second note, struck at the same time as its plain note.
std::vector<Drawing> crossHeadDrawing(double cx, double cy, double scale, const std::string& ink);
// The ring that marks a hit note.
Drawing hitRing(double cx, double cy, double scale, const std::string& color);

// The percussion clef: two thick bars across the line at y.
std::vector<Drawing> percussionClef(double x, double y, const std::string& ink);

// Signs of the controls, centred at cx, cy and size pixels high.
Drawing playSign(double cx, double cy, double size, const std::string& color);
Drawing stopSign(double cx, double cy, double size, const std::string& color);
std::vector<Drawing> pauseSign(double cx, double cy, double size, const std::string& color);

// Adds drawings to a clip.
void drawAll(ClipWriter& clip, const std::vector<Drawing>& drawings);

}  // namespace clave::content
