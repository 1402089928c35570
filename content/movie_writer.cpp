/*
 * Collects a movie's symbols and music as JSON values and prints them as one text. ClipWriter
 * gathers the parts of one clip through chained calls; MovieWriter keeps clips apart from buttons
 * and texts, with a shared list of ids that sets the order in which render visits them. Values
 * equal to a default are left out along the way, which keeps the files short. Nothing is turned
 * into text before render.
 */
#include "movie_writer.h"

#include <algorithm>
#include <cmath>

#include "runtime/number_text.h"

namespace clave::content {

namespace {
Json number(double value) { return numberJson<Json>(value); }
// Steps of music to a thousandth (a fiftieth of a millisecond), so triplets stay short.
Json steps(double value) { return number(std::round(value * 1000) / 1000); }
// A null type leaves the key out, which is how a plain Rect is written; the other shapes name
// theirs.
Json box(const char* type, double x, double y, double w, double h) {
    Json j;
    if (type != nullptr) j["type"] = type;
    j["x"] = number(x);
    j["y"] = number(y);
    j["w"] = number(w);
    j["h"] = number(h);
    return j;
}
// An empty outline colour means no outline, and its width is then dropped too. A width of 1 is the
// default and is not written.
void addFill(Json& j, const std::string& color, const Outline& outline) {
    j["color"] = color;
    if (outline.color.empty()) return;
    j["outline"] = outline.color;
    if (outline.width != 1) j["outlineWidth"] = number(outline.width);
}
Json shapeJson(const Rect& r) {
    Json j = box(nullptr, r.x, r.y, r.w, r.h);
    addFill(j, r.color, r.outline);
    return j;
}
Json shapeJson(const RoundRect& r) {
    Json j = box("roundRect", r.x, r.y, r.w, r.h);
    j["radius"] = number(r.radius);
    addFill(j, r.color, r.outline);
    return j;
}
Json shapeJson(const Ellipse& e) {
    Json j = box("ellipse", e.x, e.y, e.w, e.h);
    addFill(j, e.color, e.outline);
    return j;
}
Json shapeJson(const Line& l) {
    Json j{{"type", "line"}, {"x", number(l.x)}, {"y", number(l.y)}, {"x2", number(l.x2)}, {"y2", number(l.y2)}};
    if (l.width != 1) j["width"] = number(l.width);
    j["color"] = l.color;
    return j;
}
Json shapeJson(const Polygon& p) {
    Json points = Json::array();
    for (const auto& [x, y] : p.points) points.push_back(Json::array({number(x), number(y)}));
    Json j{{"type", "polygon"}, {"points", std::move(points)}};
    addFill(j, p.color, p.outline);
    return j;
}
// Left alignment, the ordinary font and normal weight have no key of their own; only departures
// from them are written.
Json captionJson(const Caption& c) {
    Json j{{"x", number(c.x)}, {"y", number(c.y)}, {"text", c.text}, {"size", number(c.size)}, {"color", c.color}};
    if (c.font == Font::Serif) j["font"] = "serif";
    if (c.font == Font::Music) j["font"] = "music";
    if (c.align == Align::Center) j["align"] = "center";
    if (c.align == Align::Right) j["align"] = "right";
    if (c.bold) j["bold"] = true;
    return j;
}

// Pretty-prints, keeping every value that fits on a short line on one line.
void renderJson(const Json& value, int indent, std::string& out) {
    constexpr std::size_t kLine = 100;
    std::string flat = value.dump();
    // A scalar or an empty container cannot be split, so it is written flat at any length.
    // Otherwise the indent counts towards the limit: at indent 3, a value of 97 characters stays
    // on one line and one of 98 is split. The key before it and the comma after it are not
    // counted.
    if (!value.is_structured() || flat.size() + static_cast<std::size_t>(indent) <= kLine || value.empty()) {
        out += flat;
        return;
    }
    std::string pad(static_cast<std::size_t>(indent) + 1, ' ');
    bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    std::size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        out += pad;
        // Dumping the key as a JSON string gives it its quotes and escapes.
        if (object) out += Json(it.key()).dump() + ": ";
        renderJson(*it, indent + 1, out);
        out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<std::size_t>(indent), ' ') + (object ? "}" : "]");
}
}  // namespace

// Placements are kept in call order. Layer 0 is the default and goes unwritten, while a negative
// layer is written.
ClipWriter& ClipWriter::place(const std::string& name, const std::string& symbol, int from, int to, double x, double y,
                              int layer) {
    Json p{{"name", name}, {"symbol", symbol}, {"from", from}, {"to", to}, {"x", number(x)}, {"y", number(y)}};
    if (layer != 0) p["layer"] = layer;
    placements_.push_back(std::move(p));
    return *this;
}

// The visitor picks the shapeJson overload by the type held, so a new kind of Drawing needs an
// overload before this compiles.
Json drawingJson(const Drawing& drawing) {
    return std::visit([](const auto& shape) { return shapeJson(shape); }, drawing);
}

ClipWriter& ClipWriter::shape(const Drawing& drawing) {
    shapes_.push_back(drawingJson(drawing));
    return *this;
}

ClipWriter& ClipWriter::label(const Caption& caption) {
    labels_.push_back(captionJson(caption));
    return *this;
}

// A length of zero or less is left out, so the cue then says nothing about its length.
ClipWriter& ClipWriter::sound(int step, const std::string& name, int length) {
    Json cue{{"step", step}, {"sound", name}};
    if (length > 0) cue["length"] = length;
    sounds_.push_back(std::move(cue));
    return *this;
}

ClipWriter& ClipWriter::data(Json data) {
    data_ = std::move(data);
    return *this;
}

// The step count is always written, the other keys only when they hold something; data counts as
// absent while it is null.
Json ClipWriter::toJson() const {
    Json j;
    if (!className_.empty()) j["class"] = className_;
    j["steps"] = steps_;
    if (!shapes_.empty()) j["shapes"] = shapes_;
    if (!labels_.empty()) j["labels"] = labels_;
    if (!placements_.empty()) j["placements"] = placements_;
    if (!sounds_.empty()) j["sounds"] = sounds_;
    if (!data_.is_null()) j["data"] = data_;
    return j;
}

// Using an id again replaces the earlier clip with an empty one. The id is then listed twice in
// order_, which is harmless, as render just sets the same symbol again.
ClipWriter& MovieWriter::clip(const std::string& id, const std::string& className, int steps) {
    order_.push_back(id);
    return clips_.insert_or_assign(id, ClipWriter(className, steps)).first->second;
}

void MovieWriter::button(const std::string& id, const std::vector<Rect>& shapes, const std::vector<Caption>& captions) {
    button(id, std::vector<Drawing>(shapes.begin(), shapes.end()), captions);
}

void MovieWriter::button(const std::string& id, const std::vector<Drawing>& shapes, const std::vector<Caption>& captions) {
    Json j{{"kind", "button"}};
    // The arrays come into being with their first element, so a button without shapes or captions
    // lacks that key altogether.
    for (const auto& d : shapes) j["shapes"].push_back(drawingJson(d));
    for (const auto& c : captions) j["labels"].push_back(captionJson(c));
    order_.push_back(id);
    others_[id] = std::move(j);
}

void MovieWriter::text(const std::string& id, double width, double height, double size, const std::string& text) {
    order_.push_back(id);
    others_[id] =
        Json{{"kind", "text"}, {"width", number(width)}, {"height", number(height)}, {"size", number(size)}, {"text", text}};
}

void MovieWriter::music(const std::string& sound, const Music& music) {
    // One track per instrument, in the order they first play; each note
    // [step, key, velocity, length], steps from the sound's start.
    Json tracks = Json::array();
    std::vector<int> order;
    for (const NoteEvent& note : music.notes) {
        // order and tracks grow in step, so a position in one is the index in the other. Notes on
        // instruments 33, 0, 33 give two tracks: 33 with two notes, then 0 with one.
        auto at = std::find(order.begin(), order.end(), note.instrument);
        if (at == order.end()) {
            order.push_back(note.instrument);
            tracks.push_back(Json{{"instrument", note.instrument}, {"notes", Json::array()}});
            // Growing the vector may move it, so the iterator is taken afresh.
            at = order.end() - 1;
        }
        // Notes stay in the order given within their track. Start and length are rounded to three
        // decimals, so 16 / 3 is written as 5.333; key and velocity go in unchanged.
        tracks[static_cast<std::size_t>(at - order.begin())]["notes"].push_back(
            Json::array({steps(note.at), note.key, note.velocity, steps(note.length)}));
    }
    music_[sound] = std::move(tracks);
}

std::string MovieWriter::render() const {
    Json movie{{"format", 1}, {"root", root_}};
    Json symbols = Json::object();
    for (const auto& id : order_) {
        // A clip wins if its id was also used for a button or text. An id that is no clip must be
        // in others_, because button and text list the id and store the value together.
        if (auto c = clips_.find(id); c != clips_.end()) symbols[id] = c->second.toJson();
        else symbols[id] = others_.at(id);
    }
    movie["symbols"] = std::move(symbols);
    if (!music_.empty()) movie["music"] = music_;
    std::string out;
    renderJson(movie, 0, out);
    // The closing newline is part of the movie's text, so it counts when files are compared with
    // it.
    return out + "\n";
}

}  // namespace clave::content
