#pragma once

#include <string>
#include <vector>

#include "movie_writer.h"

namespace clave::content {

// Notation drawn from shapes, so it is sharp at any size. A note is centred
// on its head at cx, cy; `scale` 1 is a head about 12 pixels wide, with a stem
// 30 pixels long.
enum class NoteValue { Eighth, Quarter, Half };
enum class Stem { Up, Down };

std::vector<Drawing> noteDrawing(NoteValue value, double cx, double cy, double scale, const std::string& ink,
                                 Stem stem = Stem::Up);
// The cross head of a second note, struck at the same time as its plain note.
std::vector<Drawing> crossHeadDrawing(double cx, double cy, double scale, const std::string& ink);
// The ring that marks a hit note.
Drawing hitRing(double cx, double cy, double scale, const std::string& color);
// The percussion clef: two thick bars across the line at y.
std::vector<Drawing> percussionClef(double x, double y, const std::string& ink);

// Signs of controls that need no words, centred at cx, cy and size pixels high.
Drawing playSign(double cx, double cy, double size, const std::string& color);
Drawing stopSign(double cx, double cy, double size, const std::string& color);
std::vector<Drawing> pauseSign(double cx, double cy, double size, const std::string& color);

// Adds drawings to a clip.
void drawAll(ClipWriter& clip, const std::vector<Drawing>& drawings);

}  // namespace clave::content
