#include "sdl_renderer.h"

#include <cmath>

namespace clave::window {

namespace {
// The code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<Uint32> codePoints(const std::string& text) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        Uint32 cp = extra == 0 ? byte : byte & (0x3Fu >> extra);
        std::size_t end = i + 1 + static_cast<std::size_t>(extra);
        if (end > text.size()) end = text.size();
        for (std::size_t j = i + 1; j < end; ++j) cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3Fu);
        out.push_back(cp);
        i = end;
    }
    return out;
}

bool providesAll(TTF_Font* font, const std::vector<Uint32>& points) {
    for (Uint32 cp : points)
        if (TTF_GlyphIsProvided32(font, cp) == 0) return false;
    return true;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath, std::string symbolFontPath)
    : renderer_(renderer), plain_{std::move(fontPath), {}}, symbols_{std::move(symbolFontPath), {}} {}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (Face* face : {&plain_, &symbols_})
        for (auto& [size, f] : face->sizes)
            if (f != nullptr) TTF_CloseFont(f);
}

TTF_Font* SdlRenderer::font(Face& face, int size) {
    if (face.path.empty()) return nullptr;
    auto it = face.sizes.find(size);
    if (it == face.sizes.end()) it = face.sizes.emplace(size, TTF_OpenFont(face.path.c_str(), size)).first;
    return it->second;
}

TTF_Font* SdlRenderer::fontFor(const std::string& text, int size) {
    TTF_Font* plain = font(plain_, size);
    if (plain == nullptr) return nullptr;
    auto points = codePoints(text);
    if (providesAll(plain, points)) return plain;
    TTF_Font* symbols = font(symbols_, size);
    return symbols != nullptr && providesAll(symbols, points) ? symbols : plain;
}

SdlRenderer::Text* SdlRenderer::text(const DrawCommand& c) {
    int size = std::max(1, static_cast<int>(std::lround(c.size)));
    TextKey key{c.text, size, c.color.r, c.color.g, c.color.b};
    if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
    TTF_Font* f = fontFor(c.text, size);
    if (f == nullptr) {
        error_ = "cannot open the font " + plain_.path + ": " + TTF_GetError();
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

void SdlRenderer::draw(const std::vector<DrawCommand>& commands, std::optional<SDL_Rect> clip) {
    error_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (clip) SDL_RenderSetClipRect(renderer_, &*clip);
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
