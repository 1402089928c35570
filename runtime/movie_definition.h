#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "music.h"
#include "step_changes.h"

namespace clave {

struct ShapePoint {
    double x = 0, y = 0;
    bool operator==(const ShapePoint&) const = default;
};

// A shape drawn by a clip or button, in its own coordinates. It takes clicks
// within its bounding box x, y, w, h, which a line and a polygon get from their points.
struct Shape {
    enum class Type { Rect, RoundRect, Ellipse, Line, Polygon };
    Type type = Type::Rect;
    double x = 0, y = 0, w = 0, h = 0;
    std::string color;  // "#rrggbb": the fill, or a line's stroke; kNoFill for an outline only
    double radius = 0;  // round rectangles' corners
    std::vector<ShapePoint> points;  // a line's two ends, a polygon's corners
    double width = 1;  // a line's stroke width
    std::string outline;  // closed shapes: "#rrggbb", empty for none
    double outlineWidth = 1;

    static constexpr const char* kNoFill = "none";
};

// A static text drawn by a clip or button; x is its left edge, middle or right
// edge as it is aligned, y its top.
struct Label {
    enum class Font { Sans, Serif, Music };
    enum class Align { Left, Center, Right };
    double x = 0, y = 0;
    double size = 12;
    std::string text;
    std::string color;
    Font font = Font::Sans;
    Align align = Align::Left;
    bool bold = false;
};

struct Symbol;

// A child that a clip's layout places on a range of its steps.
struct Placement {
    std::string name;
    std::string symbol;
    int from = 1;
    int to = 1;
    double x = 0, y = 0;
    int layer = 0;
    // The symbol named, found once when the movie is read (none if the file lacks it).
    const Symbol* target = nullptr;
};

// A sound that starts when its clip shows the step.
struct SoundCue {
    int step = 1;
    std::string sound;
    int length = 0;  // in ticks; 0 plays until stopped
    std::shared_ptr<const Music> music;  // the movie's music of that name, if it has one
};

struct Symbol {
    enum class Kind { Clip, Button, Text };
    // What showing a step and making a clip read comes first, side by side: a
    // tick of many movies reads a little of many symbols. The changes are
    // worked out from the steps, placements and sounds once the movie is read.
    StepChanges changes;
    Kind kind = Kind::Clip;
    int steps = 1;
    std::vector<Placement> placements;
    std::vector<SoundCue> sounds;
    std::string className;  // clips only; empty for a plain clip
    std::string id;
    std::vector<Shape> shapes;
    std::vector<Label> labels;
    // Text symbols: the box and the text it shows first.
    double width = 0, height = 0;
    double textSize = 12;
    std::string text;
    // Clips' free data: an object, or null for none (an empty object would
    // cost an allocation for each of the thousands of symbols without any).
    nlohmann::json data;
};

struct MovieDefinition {
    static constexpr int kFormatVersion = 1;
    MovieDefinition() = default;
    // Moved, never copied: placements point at the symbols of their own definition.
    MovieDefinition(MovieDefinition&&) = default;
    MovieDefinition& operator=(MovieDefinition&&) = default;
    MovieDefinition(const MovieDefinition&) = delete;
    MovieDefinition& operator=(const MovieDefinition&) = delete;

    std::string name;  // the relative name it was loaded under
    std::string rootSymbol;
    std::map<std::string, Symbol, std::less<>> symbols;
    // What each named sound plays, for the sounds the movie has music for.
    std::map<std::string, std::shared_ptr<const Music>, std::less<>> music;

    const Symbol* find(std::string_view id) const {
        auto it = symbols.find(id);
        return it == symbols.end() ? nullptr : &it->second;
    }
    const Symbol* findClass(std::string_view className) const;
};

}  // namespace clave
