#pragma once

#include <memory>
#include <ostream>

#include <SDL.h>

#include "device_overlay.h"
#include "runtime/runtime.h"
#include "screen_area.h"

namespace clave::platform {
class Device;
}

namespace clave::window {

// How the shown area sits in a window: scaled by `scale` to fit whole,
// centred, the rest of the window letter-boxed. Drawing and clicks both go
// through it.
struct ViewTransform {
    ScreenArea area;
    double scale = 1;
    double offsetX = 0, offsetY = 0;  // where the area's top left lands in the window

    Point toStage(Point window) const {
        return {area.x + (window.x - offsetX) / scale, area.y + (window.y - offsetY) / scale};
    }
    Point toWindow(Point stage) const {
        return {offsetX + (stage.x - area.x) * scale, offsetY + (stage.y - area.y) * scale};
    }
};
ViewTransform fitToWindow(const ScreenArea& area, int windowWidth, int windowHeight);

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};
// The window for an area: its own size where the room allows, else scaled
// down, keeping its shape, to fit the room (the display less the window's frame).
WindowSize windowSizeFor(const ScreenArea& area, WindowSize room);

// The app in a window: the stage and the simulated device's screens over it,
// fitted to the area in use (screenAreaOf). A click (press and release over
// the same thing) answers the device's screen on top, or clicks what the
// stage finds there. Opening it needs SDL's video started.
class WindowApp {
public:
    WindowApp(Runtime& runtime, platform::Device& device, std::ostream& err);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // Finds a font and opens a hidden window; false, with the reason written
    // to err, when either cannot be had.
    bool open();
    // One input event; false once the window is asked to close.
    bool handle(const SDL_Event& event);
    // One display tick: the stage's frame, then show().
    void frame();
    // The window fitted to the area now in use (shown the first time), the
    // stage and the device's screens drawn. Several stage frames may come
    // between two of these, as when the ticks catch up with a clock.
    void show();

    SDL_Window* window() const;
    const ViewTransform& transform() const;

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

// Runs the app in a window until it is closed: 24 ticks a second, sounds
// while an audio device is there. Returns the exit status: 0 when closed, 1
// when no window or font is to be had.
int runWindow(Runtime& runtime, platform::Device& device, std::ostream& err);

}  // namespace clave::window
