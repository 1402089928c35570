#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "draw_list.h"

namespace clave::window {

// Draws a draw list with an SDL renderer: rectangles filled, texts rendered
// with one TrueType face at each size they ask for; a text with signs that
// face lacks is rendered with the symbol face, when there is one that has them.
// SDL and SDL_ttf must be initialised while it lives.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, std::string fontPath, std::string symbolFontPath = {});
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to black and draws the commands in order, within clip when
    // given. A text that cannot be rendered is left out and named in error()
    // (kept until the next draw).
    void draw(const std::vector<DrawCommand>& commands, std::optional<SDL_Rect> clip = std::nullopt);
    const std::string& error() const { return error_; }

private:
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool used = false;
    };
    using TextKey = std::tuple<std::string, int, std::uint8_t, std::uint8_t, std::uint8_t>;

    struct Face {
        std::string path;
        std::map<int, TTF_Font*> sizes;
    };
    static TTF_Font* font(Face& face, int size);
    // The face to render a text with: the plain one unless it lacks a sign the symbol face has.
    TTF_Font* fontFor(const std::string& text, int size);
    Text* text(const DrawCommand& command);
    void drawText(const DrawCommand& command);

    SDL_Renderer* renderer_;
    Face plain_;
    Face symbols_;
    // Texts drawn last frame, kept so steady texts are not rendered again each frame.
    std::map<TextKey, Text> texts_;
    std::string error_;
};

}  // namespace clave::window
