// Painting screens at 1024 x 768 with SDL's software renderer, as the window
// does each time the picture changes. Goal: the busiest screen within 4 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/app_classes.h"
#include "app/object_paths.h"
#include "app/window/draw_list.h"
#include "app/window/font_locator.h"
#include "app/window/sdl_renderer.h"
#include "app/window/stage_size.h"
#include "platform/device.h"
#include "runtime/loader.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"

namespace clave::window {
namespace {

// The app on a stage, driven to one screen.
struct Screen {
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<platform::Device> device;
    std::shared_ptr<Loader> loader;

    // The order follows the dependencies: the device needs the runtime and the app's classes need
    // the device, so they are registered before the loader is given a movie that may use them. The
    // closing frame runs before the first click.
    explicit Screen(const std::string& movie) {
        RuntimeOptions options;
        options.movies = std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
        runtime = std::make_unique<Runtime>(std::move(options));
        device = std::make_unique<platform::Device>(*runtime);
        registerAppClasses(runtime->classes(), *device);
        loader = Loader::addToStage(*runtime, "movie", movie);
        frames(1);
    }
    // Undoes the constructor backwards: the loader leaves the stage and is released while the
    // device still exists, and the device goes before the runtime, which its unique_ptr frees
    // last.
    ~Screen() {
        runtime->stage().root().removeChild(loader.get());
        loader.reset();
        device.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime->stage().frame();
    }
    // The result tells only whether the path led to an object, not whether the click had an
    // effect.
    bool click(const std::string& path) {
        std::string error;
        DisplayObject* object = resolvePath(runtime->stage().root(), path, error);
        if (object != nullptr) runtime->stage().click(*object);
        return object != nullptr;
    }
};

// A playing screen's picture of two successive ticks, so that each draw paints anew.
void paintScreen(benchmark::State& state, const std::string& movie, const std::function<bool(Screen&)>& driveTo) {
    // Building and driving the screen stay outside the timed loop, so they don't count. A driveTo
    // that returns false ends the benchmark with an error.
    Screen screen(movie);
    if (!driveTo(screen)) {
        state.SkipWithError("the screen could not be reached");
        return;
    }
    std::vector<DrawCommand> lists[2];
    lists[0] = buildDrawList(screen.runtime->stage().root());
    // One frame between the lists lets a moving screen differ. A still one gets its last command
    // twice, so n commands alternate with n + 1.
    screen.frames(1);
    lists[1] = buildDrawList(screen.runtime->stage().root());
    if (lists[0] == lists[1]) lists[1].push_back(lists[1].back());  // a still screen: force a new paint

    // SDL picks its video driver in SDL_Init, so the variable must be set before it; the dummy
    // driver needs no display.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner scope destroys the painter while its renderer still exists. The renderer then
        // goes before the surface it draws into.
        SdlRenderer painter(renderer, installedFonts(), kStageWidth, kStageHeight);
        std::size_t i = 0;
        for (auto _ : state) {
            // With i at 0, 1, 2, 3 the lists drawn are 0, 1, 0, 1, so no draw repeats the one
            // before.
            painter.draw(lists[i++ % 2]);
            SDL_RenderPresent(renderer);
        }
        state.counters["commands"] = static_cast<double>(lists[0].size());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
}

void BM_PaintStartUp(benchmark::State& state) {
    paintScreen(state, "inicio", [](Screen&) { return true; });
}

void BM_PaintLessonMidRun(benchmark::State& state) {
    paintScreen(state, "lecciones/blues13", [](Screen& s) {
        // The result is kept because 200 frames must pass between the click and the painting. They
        // run even if the button is not found, and the false then skips the benchmark.
        bool started = s.click("movie/content/button_30");
        s.frames(200);
        return started;
    });
}

void BM_PaintRhythmDrillMidRun(benchmark::State& state) {
    paintScreen(state, "ritmo/rockrit13", [](Screen& s) {
        bool started = s.click("movie/content/button_30");
        s.frames(150);
        return started;
    });
}

// The tablet menu in Portuguese, as a user reaches it.
bool openTabletMenu(Screen& s) {
    if (!s.click("movie/content/button_1")) return false;
    s.frames(3);
    // The second click is tried only if the first found its object; the frame after them runs
    // either way.
    bool chosen = s.click("movie/content/main/content/btn_zoom_tab_esp") && s.click("movie/content/main/content/btn_port_bis");
    s.frames(1);
    return chosen;
}

// The tablet menu with a rhythm drill playing in it: menu, section, list, drill.
void BM_PaintTabletMenuWithDrill(benchmark::State& state) {
    paintScreen(state, "inicio", [](Screen& s) {
        const std::string section = "movie/content/main/content/menu/ritmo/";
        bool opened = openTabletMenu(s) && s.click(section + "btn_funk") && s.click(section + "rit16/btn_funk_jalar");
        // The drill's button lies inside a loader's content, so frames pass before its path is
        // looked up.
        s.frames(3);
        opened = opened && s.click(section + "rit16/loader_funk_16/content/button_30");
        s.frames(150);
        return opened;
    });
}

// The tablet's notes section with the notes chart open.
void BM_PaintTabletNotesChart(benchmark::State& state) {
    paintScreen(state, "inicio", [](Screen& s) {
        const std::string section = "movie/content/main/content/menu/notas/";
        bool opened = openTabletMenu(s) && s.click(section + "btn_notas");
        s.frames(2);
        opened = opened && s.click(section + "tabla/btn_notas_jalar");
        s.frames(3);
        return opened;
    });
}

// Milliseconds compare directly with the 4 ms goal.
BENCHMARK(BM_PaintStartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLessonMidRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintRhythmDrillMidRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTabletMenuWithDrill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTabletNotesChart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clave::window
