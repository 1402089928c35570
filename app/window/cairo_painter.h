#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "draw_list.h"
#include "font_locator.h"

namespace clave::window {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Draws draw lists with Cairo: shapes anti-aliased, texts laid out from the
// faces' own outlines, so a picture drawn at any scale is sharp at that scale.
// A text with a sign its face lacks is drawn with the music face when that has
// every sign of it. Needs no window: it draws onto any Cairo context.
class CairoPainter {
public:
    explicit CairoPainter(const FontFiles& fonts);
    ~CairoPainter();
    CairoPainter(const CairoPainter&) = delete;
    CairoPainter& operator=(const CairoPainter&) = delete;

    // Draws the commands in order onto cr, whose user space is stage coordinates.
    // A text whose face cannot be opened is left out and named in error()
    // (kept until the next paint).
    void paint(cairo_t* cr, const std::vector<DrawCommand>& commands);
    const std::string& error() const { return error_; }

    // The stage (stageW x stageH) drawn over black onto a new width x height
    // image, scaled to fit and centred, as a window shows it.
    Surface render(const std::vector<DrawCommand>& commands, int stageW, int stageH, int width, int height);
    // Into an existing image of that kind.
    void renderInto(cairo_surface_t* image, const std::vector<DrawCommand>& commands, int stageW, int stageH);

private:
    enum Face { kSans, kSansBold, kSerif, kSerifBold, kMusic, kFaceCount };
    struct Loaded {
        std::string path;
        void* ftFace = nullptr;  // FT_Face, kept opaque so the header needs no FreeType
        cairo_font_face_t* face = nullptr;
        bool tried = false;
    };
    cairo_font_face_t* face(Face which);
    Face faceFor(const DrawCommand& text);
    void drawText(cairo_t* cr, const DrawCommand& text);

    std::array<Loaded, kFaceCount> faces_;
    cairo_font_options_t* options_ = nullptr;
    std::string error_;
};

// Writes an image as PNG; returns an error text, empty when it went well.
std::string writePng(cairo_surface_t* image, const std::string& path);

}  // namespace clave::window
