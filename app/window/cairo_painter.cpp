/*
 * Paints a list of draw commands with Cairo, onto a given context or into an image of any size.
 * render makes the image, renderInto fits and centres the stage in it, and paint draws the
 * commands in list order, later ones on top. Text goes through faceFor, which picks one of five
 * faces, and face, which opens a font file at its first use and keeps the result. A text that
 * cannot be drawn sets error_, which paint clears at its start, so it is to be read after each
 * painting.
 */
#include "cairo_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace clave::window {

namespace {

// One FreeType library for the whole run: Cairo may keep a face in its caches
// after its painter is gone, and the face needs its library until then.
FT_Library freeType() {
    // Set up once, at the first call. A failed start is kept as null too and is not tried again.
    static FT_Library library = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return library;
}

// Cairo tells user data apart by the address of the key, so its contents do not matter.
const cairo_user_data_key_t kFaceKey{};

void setColor(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// The code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<FT_ULong> codePoints(const std::string& text) {
    std::vector<FT_ULong> out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        // The mask drops the length bits of the first byte. For "é", bytes C3 A9, extra is 1 and
        // C3 & 1F gives 03; the loop below then makes (03 << 6) | 29 = E9.
        FT_ULong cp = extra == 0 ? byte : byte & (0x3Fu >> extra);
        // A sequence cut off by the end of the text is read as far as it goes.
        std::size_t end = std::min(text.size(), i + 1 + static_cast<std::size_t>(extra));
        for (std::size_t j = i + 1; j < end; ++j) cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3Fu);
        out.push_back(cp);
        i = end;
    }
    return out;
}

// Control characters below 0x20 need no glyph. FreeType returns index 0 for a character the face
// lacks.
bool providesAll(FT_Face face, const std::vector<FT_ULong>& points) {
    for (FT_ULong cp : points)
        if (cp >= 0x20 && FT_Get_Char_Index(face, cp) == 0) return false;
    return true;
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Half the shorter side is the largest radius that fits: a 20 x 10 box asked for 8 gets 5. A
    // negative radius, which closedPath can pass after its inset, becomes 0.
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    constexpr double kPi = std::numbers::pi;
    // Without a new sub-path the first arc would be joined by a line to wherever the last path
    // ended. The arcs run clockwise from the top right, and Cairo adds the straight edges between
    // them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
    // Scaling by zero would put the context into an error state that stops all later drawing.
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The path stays but the scaling goes, so a later stroke has the same width all round instead
    // of being stretched with the ellipse.
    cairo_restore(cr);
}

// The path of a closed shape; inset moves a box's edges inwards, so that an
// outline drawn along them stays inside the box.
void closedPath(cairo_t* cr, const DrawCommand& c, double inset) {
    // A stroke lies half on each side of its path. With a width of 100 and an outline of 2 the
    // inset is 1, the path is 98 wide, and the stroke's outer edge falls on the box's edge.
    double x = c.x + inset, y = c.y + inset, w = std::max(0.0, c.w - 2 * inset), h = std::max(0.0, c.h - 2 * inset);
    switch (c.kind) {
        case DrawCommand::Kind::Rect: cairo_rectangle(cr, x, y, w, h); break;
        case DrawCommand::Kind::RoundRect: roundRectPath(cr, x, y, w, h, c.radius - inset); break;
        case DrawCommand::Kind::Ellipse: ellipsePath(cr, x, y, w, h); break;
        case DrawCommand::Kind::Polygon:
            for (std::size_t i = 0; i < c.points.size(); ++i)
                (i == 0 ? cairo_move_to : cairo_line_to)(cr, c.points[i].x, c.points[i].y);
            cairo_close_path(cr);
            break;
        default: break;
    }
}

void drawClosed(cairo_t* cr, const DrawCommand& c) {
    if (c.filled) {
        // The path is built once for the fill and again for the outline, because cairo_fill clears
        // it and the two differ by the inset.
        closedPath(cr, c, 0);
        setColor(cr, c.color);
        cairo_fill(cr);
    }
    if (c.outlineWidth > 0) {
        // A polygon is not inset, so half of its outline lies outside its edges.
        bool box = c.kind != DrawCommand::Kind::Polygon;
        closedPath(cr, c, box ? c.outlineWidth / 2 : 0);
        setColor(cr, c.outline);
        cairo_set_line_width(cr, c.outlineWidth);
        cairo_stroke(cr);
    }
}

void drawLine(cairo_t* cr, const DrawCommand& c) {
    if (c.points.size() != 2) return;
    cairo_move_to(cr, c.points[0].x, c.points[0].y);
    cairo_line_to(cr, c.points[1].x, c.points[1].y);
    setColor(cr, c.color);
    cairo_set_line_width(cr, c.lineWidth);
    cairo_stroke(cr);
}

}  // namespace

// Stores the paths and settles the fallbacks without opening a file. The bold serif falls back on
// the serif entry, which may already hold the sans path, so the serif line must come first. The
// music face has no fallback.
CairoPainter::CairoPainter(const FontFiles& fonts) : options_(cairo_font_options_create()) {
    faces_[kSans].path = fonts.sans;
    faces_[kSansBold].path = fonts.sansBold.empty() ? fonts.sans : fonts.sansBold;
    faces_[kSerif].path = fonts.serif.empty() ? fonts.sans : fonts.serif;
    faces_[kSerifBold].path = fonts.serifBold.empty() ? faces_[kSerif].path : fonts.serifBold;
    faces_[kMusic].path = fonts.music;
    // Outlines unhinted and advances unrounded: a text keeps its shape and
    // width at every scale, only finer.
    cairo_font_options_set_antialias(options_, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
}

CairoPainter::~CairoPainter() {
    for (Loaded& f : faces_)
        if (f.face != nullptr) cairo_font_face_destroy(f.face);
    cairo_font_options_destroy(options_);
}

cairo_font_face_t* CairoPainter::face(Face which) {
    Loaded& f = faces_[which];
    if (f.tried) return f.face;
    // Set before the attempt, so a font that fails is not opened again for each text that asks for
    // it.
    f.tried = true;
    FT_Face ft = nullptr;
    if (f.path.empty() || freeType() == nullptr || FT_New_Face(freeType(), f.path.c_str(), 0, &ft) != 0) return nullptr;
    f.face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // Cairo gives the FreeType face back when it lets go of its own.
    if (cairo_font_face_set_user_data(f.face, &kFaceKey, ft, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); }) !=
        CAIRO_STATUS_SUCCESS) {
        // The cleanup was not attached, so both faces are released by hand, the Cairo face first
        // because it uses the other.
        cairo_font_face_destroy(f.face);
        FT_Done_Face(ft);
        f.face = nullptr;
        return nullptr;
    }
    f.ftFace = ft;
    return f.face;
}

CairoPainter::Face CairoPainter::faceFor(const DrawCommand& c) {
    Face asked = kSans;
    if (c.font == Label::Font::Music) return kMusic;
    if (c.font == Label::Font::Serif) asked = c.bold ? kSerifBold : kSerif;
    else asked = c.bold ? kSansBold : kSans;
    // Besides testing that both fonts open, these calls fill in the ftFace pointers read below. If
    // either is missing the asked face is kept, and drawText reports it if that is the one that
    // failed.
    if (face(asked) == nullptr || face(kMusic) == nullptr) return asked;
    auto points = codePoints(c.text);
    if (providesAll(static_cast<FT_Face>(faces_[asked].ftFace), points)) return asked;
    // The text is never split between faces: if the music face lacks a sign too, the asked face
    // draws it all.
    return providesAll(static_cast<FT_Face>(faces_[kMusic].ftFace), points) ? kMusic : asked;
}

void CairoPainter::drawText(cairo_t* cr, const DrawCommand& c) {
    if (c.text.empty() || c.size <= 0) return;
    Face which = faceFor(c);
    cairo_font_face_t* f = face(which);
    if (f == nullptr) {
        // The remaining commands are still drawn, and a later failure replaces this message.
        error_ = "cannot open the font \"" + faces_[which].path + "\"";
        return;
    }
    cairo_set_font_face(cr, f);
    cairo_set_font_size(cr, c.size);
    cairo_set_font_options(cr, options_);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    double x = c.x;
    if (c.align != Label::Align::Left) {
        cairo_text_extents_t text;
        cairo_text_extents(cr, c.text.c_str(), &text);
        // A text 60 wide at x 200 starts at 170 when centred and at 140 when right-aligned.
        x -= c.align == Label::Align::Center ? text.x_advance / 2 : text.x_advance;
    }
    setColor(cr, c.color);
    // Cairo places text by its baseline, while c.y is the top of the line, hence the added ascent.
    cairo_move_to(cr, x, c.y + font.ascent);
    cairo_show_text(cr, c.text.c_str());
    // cairo_show_text leaves a current point behind the text; clearing it keeps it out of the next
    // path.
    cairo_new_path(cr);
}

void CairoPainter::paint(cairo_t* cr, const std::vector<DrawCommand>& commands) {
    error_.clear();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (const DrawCommand& c : commands) {
        // A see-through command is drawn whole, then laid over what is below.
        bool seeThrough = c.opacity < 1;
        // Without the group, a fill and the outline over it would be blended one by one, and the
        // fill would show through the outline.
        if (seeThrough) cairo_push_group(cr);
        switch (c.kind) {
            case DrawCommand::Kind::Text: drawText(cr, c); break;
            case DrawCommand::Kind::Line: drawLine(cr, c); break;
            default: drawClosed(cr, c); break;
        }
        if (seeThrough) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, std::max(0.0, c.opacity));
        }
    }
}

void CairoPainter::renderInto(cairo_surface_t* image, const std::vector<DrawCommand>& commands, int stageW, int stageH) {
    int width = cairo_image_surface_get_width(image);
    int height = cairo_image_surface_get_height(image);
    cairo_t* cr = cairo_create(image);
    // Painted before the clip is set, so the bars beside the stage become black as well.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The smaller ratio makes the whole stage fit. A 400 x 300 stage in a 1000 x 600 image gets
    // min(2.5, 2) = 2, is 800 wide and has bars of 100 left and right. Both stage sizes must be
    // above zero.
    double scale = std::min(static_cast<double>(width) / stageW, static_cast<double>(height) / stageH);
    // Moved before scaling, so the offset counts in image pixels.
    cairo_translate(cr, (width - stageW * scale) / 2, (height - stageH * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, stageW, stageH);
    // Keeps objects that reach past the stage out of the bars.
    cairo_clip(cr);
    paint(cr, commands);
    cairo_destroy(cr);
    // Finishes pending drawing, so code that reads the pixels directly sees the whole picture.
    cairo_surface_flush(image);
}

Surface CairoPainter::render(const std::vector<DrawCommand>& commands, int stageW, int stageH, int width, int height) {
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    renderInto(image.get(), commands, stageW, stageH);
    return image;
}

std::string writePng(cairo_surface_t* image, const std::string& path) {
    cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return {};
    return "cannot write " + path + ": " + cairo_status_to_string(status);
}

}  // namespace clave::window
