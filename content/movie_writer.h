#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/music.h"

namespace clave::content {

using Json = nlohmann::ordered_json;

// A closed shape's fill when only its outline is drawn.
inline constexpr const char* kNoFill = "none";

// The outline of a closed shape; no colour: none.
struct Outline {
    std::string color;
    double width = 1;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    std::string color = "#ffffff";
    Outline outline = {};
};

struct RoundRect {
    double x = 0, y = 0, w = 0, h = 0;
    double radius = 0;
    std::string color = "#ffffff";
    Outline outline = {};
};

// Drawn inside its bounding box x, y, w, h.
struct Ellipse {
    double x = 0, y = 0, w = 0, h = 0;
    std::string color = "#ffffff";
    Outline outline = {};
};

struct Line {
    double x = 0, y = 0, x2 = 0, y2 = 0;
    double width = 1;
    std::string color = "#ffffff";
};

struct Polygon {
    std::vector<std::pair<double, double>> points;  // at least 3
    std::string color = "#ffffff";
    Outline outline = {};
};

using Drawing = std::variant<Rect, RoundRect, Ellipse, Line, Polygon>;

enum class Font { Sans, Serif, Music };
enum class Align { Left, Center, Right };

// A static text; x is its left edge, middle or right edge as it is aligned, y its top.
struct Caption {
    double x = 0, y = 0;
    std::string text;
    double size = 12;
    std::string color = "#000000";
    Font font = Font::Sans;
    Align align = Align::Left;
    bool bold = false;
};

Json drawingJson(const Drawing& drawing);

// One clip symbol of a movie being written.
class ClipWriter {
public:
    ClipWriter(std::string className, int steps) : className_(std::move(className)), steps_(steps) {}

    ClipWriter& place(const std::string& name, const std::string& symbol, int from, int to, double x, double y,
                      int layer = 0);
    ClipWriter& shape(const Rect& rect) { return shape(Drawing(rect)); }
    ClipWriter& shape(const Drawing& drawing);
    ClipWriter& label(const Caption& caption);
    ClipWriter& sound(int step, const std::string& name, int length = 0);
    ClipWriter& data(Json data);
    int steps() const { return steps_; }
    Json toJson() const;

private:
    std::string className_;
    int steps_;
    Json placements_ = Json::array();
    Json shapes_ = Json::array();
    Json labels_ = Json::array();
    Json sounds_ = Json::array();
    Json data_;
};

// A whole movie file: its symbols and which one is the root.
class MovieWriter {
public:
    explicit MovieWriter(std::string rootSymbol) : root_(std::move(rootSymbol)) {}

    ClipWriter& clip(const std::string& id, const std::string& className, int steps);
    // Rectangles alone, so that a list of plain braces needs no type names.
    void button(const std::string& id, const std::vector<Rect>& shapes, const std::vector<Caption>& captions = {});
    void button(const std::string& id, const std::vector<Drawing>& shapes, const std::vector<Caption>& captions = {});
    void text(const std::string& id, double width, double height, double size, const std::string& text);
    // The music that a sound of this name plays in this movie; written once
    // for each name, by instrument.
    void music(const std::string& sound, const Music& music);

    // The file's text, exactly as it is written to disk.
    std::string render() const;

private:
    std::string root_;
    std::vector<std::string> order_;
    std::map<std::string, ClipWriter> clips_;
    std::map<std::string, Json> others_;
    Json music_ = Json::object();
};

}  // namespace clave::content
