#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "app/demo/demo_counter.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"
#include "app/window/draw_list.h"
#include "app/window/font_locator.h"
#include "app/window/sdl_renderer.h"

namespace clave::window {
namespace {

TEST(FindFont, TakesTheFirstReadableFileOrNone) {
    EXPECT_EQ(findFont({"/nonexistent/a.ttf", "/nonexistent/b.ttf"}), "");
    EXPECT_EQ(findFont({}), "");
    std::string installed = findFont(defaultFontPaths());
    ASSERT_FALSE(installed.empty()) << "no font of defaultFontPaths() is installed (fonts-dejavu-core)";
    EXPECT_EQ(findFont({"/nonexistent/a.ttf", installed}), installed);
}

// The demo movie, drawn by software onto a surface with SDL's dummy video
// driver: no display is needed.
class DemoRender : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();

        RuntimeOptions options;
        options.movies = std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
        runtime = std::make_unique<Runtime>(std::move(options));
        runtime->classes().add<DemoCounter>("DemoCounter");
        auto loader = Loader::addToStage(*runtime, "", "demo");
        runtime->stage().frame();
        ASSERT_NE(loader->content(), nullptr) << (runtime->log().lines().empty() ? "" : runtime->log().lines().back());
    }
    void TearDown() override {
        runtime.reset();
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
        SDL_Quit();
    }
    void render(int stageW = 640, int stageH = 480) {
        SdlRenderer painter(renderer, installedFonts(), stageW, stageH);
        painter.draw(buildDrawList(runtime->stage().root()));
        EXPECT_EQ(painter.error(), "");
        SDL_RenderPresent(renderer);
    }
    Rgb pixel(int x, int y) const {
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = 0;
        SDL_memcpy(&value, row + x * 4, sizeof value);
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return {r, g, b};
    }
    // Whether some pixel in the box is nearly white: drawn text.
    bool brightPixelIn(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Rgb p = pixel(x, y); p.r > 200 && p.g > 200 && p.b > 200) return true;
        return false;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(DemoRender, ShowsItsGroundButtonTextsAndTheLightOnceItIsPlaced) {
    render();
    EXPECT_EQ(pixel(10, 200), (Rgb{0x1d, 0x2b, 0x3a}));  // the ground
    EXPECT_EQ(pixel(45, 115), (Rgb{0x3a, 0x7b, 0xd5}));  // the button's corner, clear of its label
    EXPECT_EQ(pixel(500, 400), (Rgb{0, 0, 0}));          // outside the movie
    EXPECT_EQ(pixel(270, 30), (Rgb{0x1d, 0x2b, 0x3a}));  // no light before step 4
    EXPECT_TRUE(brightPixelIn(16, 16, 80, 44));          // "Demo"
    EXPECT_TRUE(brightPixelIn(52, 90, 110, 112));        // "Count"
    EXPECT_TRUE(brightPixelIn(200, 90, 230, 114));       // the count "0", light on the dark ground
    EXPECT_FALSE(brightPixelIn(130, 20, 190, 60));       // nothing drawn there

    for (int i = 0; i < 3; ++i) runtime->stage().frame();
    render();
    EXPECT_EQ(pixel(270, 30), (Rgb{0xf0, 0xc0, 0x40}));
}

// A window twice the stage's size: the stage is painted at the window's pixels,
// not scaled up from a smaller picture, so edges stay sharp.
TEST_F(DemoRender, PaintsAtTheWindowsOwnPixelsWhenTheStageIsScaled) {
    SDL_RenderSetLogicalSize(renderer, 320, 240);
    render(320, 240);
    EXPECT_EQ(pixel(600, 400), (Rgb{0x1d, 0x2b, 0x3a}));  // the ground fills the window
    EXPECT_EQ(pixel(80, 160), (Rgb{0x3a, 0x7b, 0xd5}));   // the button's corner, stage (40, 80)
    EXPECT_EQ(pixel(79, 160), (Rgb{0x1d, 0x2b, 0x3a}));
    EXPECT_EQ(pixel(80, 159), (Rgb{0x1d, 0x2b, 0x3a}));
    EXPECT_TRUE(brightPixelIn(104, 180, 220, 224));       // "Count", twice as large
}

}  // namespace
}  // namespace clave::window
