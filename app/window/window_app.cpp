#include "window_app.h"

#include <algorithm>
#include <memory>
#include <string>

#include <SDL.h>

#include "audio_output.h"
#include "draw_list.h"
#include "font_locator.h"
#include "sdl_renderer.h"

namespace clave::window {

namespace {

struct SdlSession {
    bool video = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlSession() {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (video) SDL_Quit();
    }
};

int cannotOpen(std::ostream& err, const std::string& why) {
    err << "clave: cannot open a window (" << why << "); run clave --headless to use the app without one\n";
    return 1;
}

// Press and release over the same object make a click, as with any button.
class ClickTracker {
public:
    explicit ClickTracker(Stage& stage) : stage_(stage) {}
    void press(Point p) { pressed_ = find(p); }
    void release(Point p) {
        std::shared_ptr<DisplayObject> down = pressed_.lock();
        pressed_.reset();
        if (down != nullptr && find(p) == down) stage_.click(*down);
    }

private:
    std::shared_ptr<DisplayObject> find(Point p) {
        DisplayObject* hit = stage_.hitTest(p);
        return hit != nullptr ? hit->shared_from_this() : nullptr;
    }
    Stage& stage_;
    std::weak_ptr<DisplayObject> pressed_;
};

}  // namespace

int runWindow(Runtime& runtime, std::ostream& err) {
    FontFiles fonts = installedFonts();
    if (fonts.sans.empty()) {
        err << "clave: no font found; looked for";
        for (const auto& path : defaultFontPaths()) err << " " << path;
        err << " (install fonts-dejavu-core)\n";
        return 1;
    }
    SdlSession sdl;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return cannotOpen(err, SDL_GetError());
    sdl.video = true;
    // With no display SDL falls back to drawing nowhere; only run so when asked to.
    std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr)
        return cannotOpen(err, "no display found");
    sdl.window = SDL_CreateWindow("Clave", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStageWidth, kStageHeight,
                                  SDL_WINDOW_RESIZABLE);
    if (sdl.window == nullptr) return cannotOpen(err, SDL_GetError());
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED);
    if (sdl.renderer == nullptr) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (sdl.renderer == nullptr) return cannotOpen(err, SDL_GetError());
    // Mouse positions arrive in stage coordinates too.
    SDL_RenderSetLogicalSize(sdl.renderer, kStageWidth, kStageHeight);

    AudioOutput audio;
    if (audio.open()) audio.follow(runtime.mixer());
    else runtime.log().write("audio: no sound device (" + audio.error() + "); sounds are not played");

    {
        SdlRenderer painter(sdl.renderer, fonts, kStageWidth, kStageHeight);
        ClickTracker clicks(runtime.stage());
        std::string lastDrawError;
        const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
        const Uint64 period = ticksPerSecond / Stage::kStepsPerSecond;
        Uint64 next = SDL_GetPerformanceCounter();
        for (;;) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                if (event.type == SDL_QUIT) return 0;
                if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
                    clicks.press({static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
                if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
                    clicks.release({static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
            }
            Uint64 now = SDL_GetPerformanceCounter();
            if (now < next) {
                SDL_Delay(static_cast<Uint32>(std::max<Uint64>(1, (next - now) * 1000 / ticksPerSecond)));
                continue;
            }
            // After a stall (a dragged window, a suspended machine) carry on from now
            // rather than racing through the missed ticks.
            next = now - next > 4 * period ? now + period : next + period;
            runtime.stage().frame();
            painter.draw(buildDrawList(runtime.stage().root()));
            if (painter.error() != lastDrawError && !painter.error().empty()) runtime.log().write("window: " + painter.error());
            lastDrawError = painter.error();
            SDL_RenderPresent(sdl.renderer);
        }
    }
}

}  // namespace clave::window
