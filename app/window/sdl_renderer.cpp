/*
 * Paints a draw list with Cairo into an image in memory, uploads the image to a texture and copies
 * that over the viewport. Image and texture are kept at the viewport's pixel size and are replaced
 * together when it changes. While the commands, the stage size and the pixel size match what the
 * texture holds, painting and upload are skipped, so a still frame costs a clear and a copy. The
 * caller presents the result.
 */
#include "sdl_renderer.h"

#include <cmath>

namespace clave::window {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const FontFiles& fonts, int stageWidth, int stageHeight)
    : renderer_(renderer), painter_(fonts), stageWidth_(stageWidth), stageHeight_(stageHeight) {}

void SdlRenderer::setStageSize(int stageWidth, int stageHeight) {
    if (stageWidth == stageWidth_ && stageHeight == stageHeight_) return;
    stageWidth_ = stageWidth;
    stageHeight_ = stageHeight;
    // Equal commands land on other pixels at a new stage size, so the next draw must paint even if
    // the list is unchanged.
    fresh_ = false;
}

SdlRenderer::~SdlRenderer() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

// An image and a texture of the viewport's size in pixels.
bool SdlRenderer::fit(int width, int height) {
    if (texture_ != nullptr && cairo_image_surface_get_width(image_.get()) == width &&
        cairo_image_surface_get_height(image_.get()) == height)
        return true;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    fresh_ = false;
    // Cairo's RGB24 is a native 32-bit 0x00rrggbb, SDL's RGB888.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture_ == nullptr) {
        error_ = std::string("cannot make a texture: ") + SDL_GetError();
        return false;
    }
    image_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(image_.get()) != CAIRO_STATUS_SUCCESS) {
        error_ = std::string("cannot make an image: ") + cairo_status_to_string(cairo_surface_status(image_.get()));
        SDL_DestroyTexture(texture_);
        // Null makes the next fit() try again and keeps the destructor from destroying this
        // texture twice.
        texture_ = nullptr;
        return false;
    }
    return true;
}

void SdlRenderer::draw(const std::vector<DrawCommand>& commands) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // Viewport units times the scale give pixels: 512 at scale 1.5 is 768. At least 1, as a
    // texture cannot have a zero side.
    int width = std::max(1, static_cast<int>(std::lround(viewport.w * static_cast<double>(scaleX))));
    int height = std::max(1, static_cast<int>(std::lround(viewport.h * static_cast<double>(scaleY))));
    if (!fit(width, height)) return;
    if (!fresh_ || commands != shown_) {
        error_.clear();
        painter_.renderInto(image_.get(), commands, stageWidth_, stageHeight_);
        error_ = painter_.error();
        SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(image_.get()),
                          cairo_image_surface_get_stride(image_.get()));
        shown_ = commands;
        fresh_ = true;
    }
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace clave::window
