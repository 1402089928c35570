/*
 * Runs the app in an SDL window: it steps the stage, draws it with the device's screens on top and
 * turns mouse events into clicks. Each show() measures the area in use, fits the window and the
 * view to it, rebuilds the overlay and then draws, an order that matters because drawing uses the
 * view and overlay just set. Mouse positions go back through the same view to stage coordinates.
 * runWindow() paces the steps by the audio device while it is open and by SDL's performance
 * counter otherwise.
 */
#include "window_app.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "app/audio/sound_font.h"
#include "audio_output.h"
#include "draw_list.h"
#include "font_locator.h"
#include "platform/device.h"
#include "sdl_renderer.h"

namespace clave::window {

// The smaller ratio wins, so the whole area fits: 1024 by 768 in a window of 1280 by 768 gets
// scale 1 and 128 empty units on the left and right. An empty area or window keeps scale 1, so
// toStage() has no zero to divide by.
ViewTransform fitToWindow(const ScreenArea& area, int windowWidth, int windowHeight) {
    ViewTransform t;
    t.area = area;
    if (area.width <= 0 || area.height <= 0 || windowWidth <= 0 || windowHeight <= 0) return t;
    t.scale = std::min(windowWidth / area.width, windowHeight / area.height);
    t.offsetX = (windowWidth - area.width * t.scale) / 2;
    t.offsetY = (windowHeight - area.height * t.scale) / 2;
    return t;
}

// The window is never larger than the area. For 1024 by 768 in a room of 1280 by 700 the scale is
// 700 / 768, which gives 933 by 700. A room of zero means it is unknown, and the area keeps its
// own size.
WindowSize windowSizeFor(const ScreenArea& area, WindowSize room) {
    if (area.width <= 0 || area.height <= 0) return {1, 1};
    double scale = 1;
    if (room.width > 0 && room.height > 0) scale = std::min({1.0, room.width / area.width, room.height / area.height});
    return {std::max(1, static_cast<int>(std::lround(area.width * scale))),
            std::max(1, static_cast<int>(std::lround(area.height * scale)))};
}

namespace {

int sdlInt(double v) { return static_cast<int>(std::lround(v)); }

void sayCannotOpen(std::ostream& err, const std::string& why) {
    err << "clave: cannot open a window (" << why << "); run clave --headless to use the app without one\n";
}

// What a press went down on: a screen of the device, or an object of the stage.
using PressTarget = std::variant<std::monostate, OverlayAction, std::weak_ptr<DisplayObject>>;

}  // namespace

// Owns the window, the renderer and the painter. The runtime, the device and the error stream are
// only referenced and must outlive it.
struct WindowApp::Session {
    Session(Runtime& r, platform::Device& d, std::ostream& e) : runtime(r), device(d), err(e) {}
    ~Session() {
        // The painter's texture belongs to the renderer and the renderer to the window, so they go
        // in this order.
        painter.reset();
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
    }

    // The room a window may take on its display: the usable bounds less its frame.
    WindowSize room() const {
        SDL_Rect usable{};
        int display = std::max(0, SDL_GetWindowDisplayIndex(window));
        // An empty room tells windowSizeFor() to use the area's own size.
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {};
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = 32;  // a title bar, as a guess
        return {usable.w - left - right, usable.h - top - bottom};
    }

    // A new area (the start-up screens, then the layout chosen) sizes the
    // window afresh to fit it; a user's resize only changes the scale.
    void fitWindow(const ScreenArea& area) {
        bool first = !shown;
        // The language is left out of the comparison, so changing it alone does not undo a size
        // the user has chosen.
        bool reshaped = first || area.x != fitted.x || area.y != fitted.y || area.width != fitted.width ||
                        area.height != fitted.height;
        fitted = area;
        if (reshaped) {
            WindowSize size = windowSizeFor(area, room());
            SDL_SetWindowSize(window, size.width, size.height);
            // Centred again on the display it is on.
            auto display = static_cast<unsigned>(std::max(0, SDL_GetWindowDisplayIndex(window)));
            int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
            SDL_SetWindowPosition(window, centred, centred);
        }
        // Shown only once it is sized and placed, so it does not appear at one size and jump to
        // another.
        if (first) {
            SDL_ShowWindow(window);
            shown = true;
        }
        // The size is read back because the window manager need not grant the one asked for.
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        view = fitToWindow(area, w, h);
    }

    // Gives the empty target for the bars around the area and for places where nothing is hit. The
    // overlay is asked first as it lies on top; a hit there, even one whose action is None, keeps
    // the stage beneath from being asked.
    PressTarget find(Point windowPoint) {
        Point p = view.toStage(windowPoint);
        if (!view.area.contains(p)) return {};
        if (std::optional<OverlayAction> action = overlay.hit(p)) return *action;
        DisplayObject* hit = runtime.stage().hitTest(p);
        if (hit == nullptr) return {};
        // A weak pointer lets the stage drop the object between press and release; the click then
        // comes to nothing.
        return std::weak_ptr<DisplayObject>(hit->shared_from_this());
    }

    void press(Point windowPoint) { pressed = find(windowPoint); }

    // Press and release over the same thing make a click, as with any button.
    void release(Point windowPoint) {
        // Taking the press out means a second release, or one with no press before it, cannot
        // click.
        PressTarget down = std::exchange(pressed, {});
        // Looked up afresh, since the stage or the overlay may have changed while the button was
        // down.
        PressTarget up = find(windowPoint);
        if (const auto* action = std::get_if<OverlayAction>(&down)) {
            const auto* upAction = std::get_if<OverlayAction>(&up);
            if (upAction != nullptr && *upAction == *action && *action != OverlayAction::None)
                performOverlayAction(device, *action);
            // A press that began on the overlay ends here and does not reach the stage, wherever
            // it is released.
            return;
        }
        const auto* downObject = std::get_if<std::weak_ptr<DisplayObject>>(&down);
        const auto* upObject = std::get_if<std::weak_ptr<DisplayObject>>(&up);
        if (downObject == nullptr || upObject == nullptr) return;
        std::shared_ptr<DisplayObject> object = downObject->lock();
        // The null check matters: two expired pointers would otherwise compare as the same object.
        if (object != nullptr && object == upObject->lock()) runtime.stage().click(*object);
    }

    void draw() {
        // The painter fits the area to the window as view does: scaled whole, centred.
        painter->setStageSize(sdlInt(view.area.width), sdlInt(view.area.height));
        painter->draw(screenDrawList(runtime.stage().root(), overlay, view.area));
        // Logged only when the message changes, so a lasting failure is not written at every
        // frame. An error that clears and returns is logged again.
        if (painter->error() != lastDrawError && !painter->error().empty())
            runtime.log().write("window: " + painter->error());
        lastDrawError = painter->error();
        SDL_RenderPresent(renderer);
    }

    Runtime& runtime;
    platform::Device& device;
    std::ostream& err;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> painter;
    bool shown = false;
    // The area at the last fitWindow(), used again to work out the view when the user resizes the
    // window.
    ScreenArea fitted;
    ViewTransform view;
    DeviceOverlay overlay;
    PressTarget pressed;
    std::string lastDrawError;
};

WindowApp::WindowApp(Runtime& runtime, platform::Device& device, std::ostream& err)
    : session_(std::make_unique<Session>(runtime, device, err)) {}

WindowApp::~WindowApp() = default;

SDL_Window* WindowApp::window() const { return session_->window; }
const ViewTransform& WindowApp::transform() const { return session_->view; }

// A failure partway leaves what was already made in the session, whose destructor destroys it.
bool WindowApp::open() {
    Session& s = *session_;
    FontFiles fonts = installedFonts();
    if (fonts.sans.empty()) {
        s.err << "clave: no font found; looked for";
        for (const auto& path : defaultFontPaths()) s.err << " " << path;
        s.err << " (install fonts-dejavu-core)\n";
        return false;
    }
    // Hidden until the first tick tells what it shows, so it opens at its size.
    ScreenArea start = screenAreaOf(s.runtime.stage().root());
    s.window = SDL_CreateWindow("Clave", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, sdlInt(start.width),
                                sdlInt(start.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (s.window == nullptr) {
        sayCannotOpen(s.err, SDL_GetError());
        return false;
    }
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
    // Software rendering is the fallback for machines without a usable accelerated driver.
    if (s.renderer == nullptr) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (s.renderer == nullptr) {
        sayCannotOpen(s.err, SDL_GetError());
        return false;
    }
    s.painter = std::make_unique<SdlRenderer>(s.renderer, fonts, sdlInt(start.width), sdlInt(start.height));
    return true;
}

bool WindowApp::handle(const SDL_Event& event) {
    Session& s = *session_;
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse positions come in the same units as SDL_GetWindowSize(), not in pixels, so the
            // view can convert them directly.
            if (event.button.button == SDL_BUTTON_LEFT) s.press({double(event.button.x), double(event.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) s.release({double(event.button.x), double(event.button.y)});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                s.view = fitToWindow(s.fitted, event.window.data1, event.window.data2);
            break;
        default: break;
    }
    return true;
}

void WindowApp::frame() {
    session_->runtime.stage().frame();
    show();
}

void WindowApp::show() {
    Session& s = *session_;
    ScreenArea area = screenAreaOf(s.runtime.stage().root());
    s.fitWindow(area);
    s.overlay = buildDeviceOverlay(s.device, area);
    s.draw();
}

int runWindow(Runtime& runtime, platform::Device& device, std::ostream& err) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        sayCannotOpen(err, SDL_GetError());
        return 1;
    }
    // Declared before the app and the audio, so on each return below it is destroyed after them
    // and SDL is still running while they release what they hold.
    struct SdlVideo {
        ~SdlVideo() { SDL_Quit(); }
    } video;
    // With no display SDL falls back to drawing nowhere; only run so when asked to.
    std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        sayCannotOpen(err, "no display found");
        return 1;
    }
    WindowApp app(runtime, device, err);
    if (!app.open()) return 1;

    AudioOutput audio(audio::kSoundFontPath);
    if (audio.open()) audio.follow(runtime.mixer(), runtime.stage());
    else runtime.log().write("audio: no sound device (" + audio.error() + "); sounds are not played");
    // Ticks the stage made before this point are subtracted below, so only steps taken since then
    // are compared with the audio.
    const std::uint64_t firstAudioTick = runtime.stage().tickCount();

    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    const Uint64 period = ticksPerSecond / Stage::kStepsPerSecond;
    // When the next step is due while no audio device is open. A late step moves it one period on
    // from its old value, so small delays are made up; beyond four periods, about 167 ms at 24
    // steps a second, it starts again from now.
    Uint64 next = SDL_GetPerformanceCounter();
    for (;;) {
        SDL_Event event;
        // The queue is emptied before stepping, so waiting clicks take effect before the next
        // step.
        while (SDL_PollEvent(&event) != 0)
            if (!app.handle(event)) return 0;
        if (audio.open()) {
            audio.afterInput();
            // The steps follow the frames the device has played, so after a
            // stall they catch up with the music instead of falling behind it.
            std::uint64_t due = audio.ticksDue(runtime.stage().tickCount() - firstAudioTick);
            // Gives up the processor for a moment instead of spinning until a step is due.
            if (due == 0) SDL_Delay(1);
            for (std::uint64_t i = 0; i < due; ++i) {
                runtime.stage().frame();
                audio.afterTick();
            }
            // Drawn once the steps have caught up, not at each of them.
            if (due > 0) app.show();
            if (auto why = audio.takeSoundFontError()) runtime.log().write("audio: " + *why + "; sounds are plain tones");
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) {
            // The wait is rounded down to whole milliseconds but is at least 1, so a remainder of
            // 0.6 ms sleeps instead of looping.
            SDL_Delay(static_cast<Uint32>(std::max<Uint64>(1, (next - now) * 1000 / ticksPerSecond)));
            continue;
        }
        // After a stall (a dragged window, a suspended machine) carry on from now
        // rather than racing through the missed ticks.
        next = now - next > 4 * period ? now + period : next + period;
        app.frame();
    }
}

}  // namespace clave::window
