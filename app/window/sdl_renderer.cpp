#include "sdl_renderer.h"

#include <cmath>

namespace clave::window {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [size, f] : fonts_)
        if (f != nullptr) TTF_CloseFont(f);
}

TTF_Font* SdlRenderer::font(int size) {
    auto it = fonts_.find(size);
    if (it == fonts_.end()) it = fonts_.emplace(size, TTF_OpenFont(fontPath_.c_str(), size)).first;
    return it->second;
}

SdlRenderer::Text* SdlRenderer::text(const DrawCommand& c) {
    int size = std::max(1, static_cast<int>(std::lround(c.size)));
    TextKey key{c.text, size, c.color.r, c.color.g, c.color.b};
    if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
    TTF_Font* f = font(size);
    if (f == nullptr) {
        error_ = "cannot open the font " + fontPath_ + ": " + TTF_GetError();
        return nullptr;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, c.text.c_str(), SDL_Color{c.color.r, c.color.g, c.color.b, 255});
    if (surface == nullptr) {
        error_ = "cannot draw the text \"" + c.text + "\": " + TTF_GetError();
        return nullptr;
    }
    Text t{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, false};
    SDL_FreeSurface(surface);
    if (t.texture == nullptr) {
        error_ = std::string("cannot make a texture: ") + SDL_GetError();
        return nullptr;
    }
    return &texts_.emplace(key, t).first->second;
}

void SdlRenderer::drawText(const DrawCommand& c) {
    if (c.text.empty()) return;
    Text* t = text(c);
    if (t == nullptr) return;
    t->used = true;
    SDL_FRect where{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(t->w), static_cast<float>(t->h)};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &where);
}

void SdlRenderer::draw(const std::vector<DrawCommand>& commands) {
    error_.clear();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& c : commands) {
        if (c.kind == DrawCommand::Kind::Text) {
            drawText(c);
            continue;
        }
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, 255);
        SDL_FRect rect{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h)};
        SDL_RenderFillRectF(renderer_, &rect);
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace clave::window
