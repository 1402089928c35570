#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "music.h"
#include "step_changes.h"

namespace clave {

// A filled rectangle drawn by a clip or button, in its own coordinates.
struct Shape {
    double x = 0, y = 0, w = 0, h = 0;
    std::string color;  // "#rrggbb"
};

// A static text drawn by a clip or button.
struct Label {
    double x = 0, y = 0;
    double size = 12;
    std::string text;
    std::string color;
};

// A child that a clip's layout places on a range of its steps.
struct Placement {
    std::string name;
    std::string symbol;
    int from = 1;
    int to = 1;
    double x = 0, y = 0;
    int layer = 0;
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
    std::string id;
    Kind kind = Kind::Clip;
    std::string className;  // clips only; empty for a plain clip
    int steps = 1;
    std::vector<Placement> placements;
    std::vector<Shape> shapes;
    std::vector<Label> labels;
    std::vector<SoundCue> sounds;
    // Text symbols: the box and the text it shows first.
    double width = 0, height = 0;
    double textSize = 12;
    std::string text;
    nlohmann::json data = nlohmann::json::object();
    // Worked out from the steps, placements and sounds once the movie is read.
    StepChanges changes;
};

struct MovieDefinition {
    static constexpr int kFormatVersion = 1;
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
