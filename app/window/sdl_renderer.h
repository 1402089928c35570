#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "cairo_painter.h"
#include "draw_list.h"

namespace clave::window {

// Shows the stage with an SDL renderer: the draw list is painted by Cairo at
// the renderer's viewport size in pixels, so shapes and texts stay sharp at
// any window size, and the picture is copied over the viewport. With a
// logical size set on the renderer, the viewport is where the stage is shown.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const FontFiles& fonts, int stageWidth, int stageHeight);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to black and draws the commands (stage coordinates) in order.
    // What cannot be drawn is left out and named in error() (kept until the next draw).
    void draw(const std::vector<DrawCommand>& commands);
    // The size of what the commands draw, scaled to fit the viewport.
    void setStageSize(int stageWidth, int stageHeight);
    const std::string& error() const { return error_; }

private:
    bool fit(int width, int height);

    SDL_Renderer* renderer_;
    CairoPainter painter_;
    int stageWidth_, stageHeight_;
    Surface image_;
    SDL_Texture* texture_ = nullptr;
    // What the texture shows, so a still stage is not painted again.
    std::vector<DrawCommand> shown_;
    bool fresh_ = false;
    std::string error_;
};

}  // namespace clave::window
