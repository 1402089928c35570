// The app in a window, driven through the window's own event path with SDL's
// dummy video driver: what it shows, how it fits, where clicks land.
#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>

#include "app/window/device_overlay.h"
#include "app/window/screen_area.h"
#include "app/window/window_app.h"
#include "shell/main_root.h"
#include "shell/section_menu.h"
#include "shell/shell_stage.h"

namespace clave::window {
namespace {

using clave::testing::ShellStage;

class WindowAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        app.reset();
        stage.reset();
        SDL_Quit();
    }
    void open(const std::string& device = "", const std::string& movie = "inicio") {
        stage = std::make_unique<ShellStage>(device, movie);
        app = std::make_unique<WindowApp>(stage->runtime(), stage->device(), err);
        ASSERT_TRUE(app->open()) << err.str();
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->frame();
    }
    // Press and release at a window point, as the mouse sends them.
    void clickWindow(Point at) {
        SDL_Event event{};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
        event.type = SDL_MOUSEBUTTONDOWN;
        EXPECT_TRUE(app->handle(event));
        event.type = SDL_MOUSEBUTTONUP;
        EXPECT_TRUE(app->handle(event));
        frames(1);
    }
    // A click where the stage point shows in the window.
    void clickStage(Point at) { clickWindow(app->transform().toWindow(at)); }
    void clickPath(const std::string& path) { clickStage(stage->middleOf(path)); }
    // A click in the middle of the device's control for an action, as drawn now.
    void clickOverlay(OverlayAction action) {
        ScreenArea area = screenAreaOf(stage->runtime().stage().root());
        DeviceOverlay overlay = buildDeviceOverlay(stage->device(), area);
        for (auto it = overlay.regions.rbegin(); it != overlay.regions.rend(); ++it)
            if (it->action == action) return clickStage({it->x + it->w / 2, it->y + it->h / 2});
        FAIL() << "no control for that action on screen";
    }
    // A click on what `path` draws where no control of the device's screens
    // lies over it: only what covers the app is there to take it.
    void clickUnderCover(const std::string& path) {
        ScreenArea area = screenAreaOf(stage->runtime().stage().root());
        DeviceOverlay overlay = buildDeviceOverlay(stage->device(), area);
        DisplayObject* target = stage->find(path);
        ASSERT_NE(target, nullptr);
        Point middle = stage->middleOf(path);
        for (double dy = -40; dy <= 40; dy += 4)
            for (double dx = -120; dx <= 120; dx += 4) {
                Point p{middle.x + dx, middle.y + dy};
                if (stage->runtime().stage().hitTest(p) == target && overlay.hit(p) == OverlayAction::None)
                    return clickStage(p);
            }
        FAIL() << "no place on " << path << " free of the device's controls";
    }
    void resize(int w, int h) {
        SDL_SetWindowSize(app->window(), w, h);
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        event.window.data1 = w;
        event.window.data2 = h;
        EXPECT_TRUE(app->handle(event));
        frames(1);
    }
    WindowSize windowSize() const {
        WindowSize size;
        SDL_GetWindowSize(app->window(), &size.width, &size.height);
        return size;
    }

    std::ostringstream err;
    std::unique_ptr<ShellStage> stage;
    std::unique_ptr<WindowApp> app;
};

TEST_F(WindowAppTest, OpensShowingTheStartUpScreensWhole) {
    open();
    EXPECT_EQ(app->transform().area, (ScreenArea{0, 0, kStartupScreen.width, kStartupScreen.height, std::nullopt}));
    WindowSize size = windowSize();
    EXPECT_LE(size.width, kStartupScreen.width);
    EXPECT_NEAR(size.width / kStartupScreen.width, size.height / kStartupScreen.height, 0.01);
    EXPECT_TRUE((SDL_GetWindowFlags(app->window()) & SDL_WINDOW_SHOWN) != 0);
    EXPECT_NEAR(app->transform().offsetX, 0, 0.5);
    EXPECT_NEAR(app->transform().offsetY, 0, 0.5);
}

TEST_F(WindowAppTest, AMovieOpenedAloneGetsAWindowOfItsOwnSize) {
    open("", "lecciones/blues1");
    EXPECT_EQ(windowSize(), (WindowSize{480, 320}));
    clickPath("movie/content/button_30");
    EXPECT_TRUE(stage->clip("movie/content").playing());
}

struct ConsentCase {
    OverlayAction answer;
    platform::ConsentStatus after;
    bool bannerRequested;
};

class ConsentByClick : public WindowAppTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentByClick, TheAnswerDoesWhatTheDriversConsentDoes) {
    open("consent=required");
    frames(4);
    ASSERT_TRUE(stage->device().consent().formOnScreen());
    // The form covers the start-up screen: the enter button under it hears nothing.
    clickUnderCover("movie/content/button_1");
    EXPECT_EQ(stage->find("movie/content/main"), nullptr);
    EXPECT_TRUE(stage->device().consent().formOnScreen());

    clickOverlay(GetParam().answer);
    frames(2);
    EXPECT_FALSE(stage->device().consent().formOnScreen());
    EXPECT_EQ(stage->device().consent().consentInformation().consentStatus(), GetParam().after);
    // The start-up movie heard the dismissal: the start-up banner follows a yes only.
    EXPECT_EQ(stage->device().ads().bannerViews().size(), GetParam().bannerRequested ? 1u : 0u);
    // With the form gone, the enter button takes clicks again.
    clickPath("movie/content/button_1");
    EXPECT_NE(stage->find("movie/content/main"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(YesAndNo, ConsentByClick,
                         ::testing::Values(ConsentCase{OverlayAction::ConsentYes, platform::ConsentStatus::Obtained, true},
                                           ConsentCase{OverlayAction::ConsentNo, platform::ConsentStatus::Required, false}),
                         [](const auto& p) { return p.param.answer == OverlayAction::ConsentYes ? "Yes" : "No"; });

TEST_F(WindowAppTest, AClickOnTheInterstitialsCloseControlClosesIt) {
    open();
    auto ad = stage->device().ads().createInterstitialAd();
    ad->load({});
    frames(1);
    ad->show();
    frames(1);
    ASSERT_TRUE(ad->onScreen());
    // Elsewhere on the ad, nothing happens, and the app beneath hears nothing.
    clickUnderCover("movie/content/button_1");
    EXPECT_TRUE(ad->onScreen());
    EXPECT_EQ(stage->find("movie/content/main"), nullptr);
    clickOverlay(OverlayAction::CloseInterstitial);
    EXPECT_FALSE(ad->onScreen());
}

TEST_F(WindowAppTest, AClickClosesTheStoreServicesDialog) {
    open("services=resolvable");
    stage->device().storeServices().showErrorDialog(stage->device().storeServices().resultCode());
    frames(1);
    clickOverlay(OverlayAction::CloseStoreDialog);
    EXPECT_EQ(stage->device().storeServices().dialogOnScreen(), std::nullopt);
}

struct LayoutCase {
    const char* name;
    bool tablet;
    int language;
    ScreenSize screen;
};

class LayoutInWindow : public WindowAppTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // Through the start-up and size choice screens to the menu, by clicks.
    void chooseLayout() {
        const LayoutCase& c = GetParam();
        clickPath("movie/content/button_1");
        frames(1);
        clickPath(std::string(ShellStage::kMainRoot) + (c.tablet ? "/btn_zoom_tab_esp" : "/btn_zoom_esp"));
        static const char* const kButtons[] = {"btn_esp", "btn_ing", "btn_ital", "btn_fran", "btn_port"};
        clickPath(std::string(ShellStage::kMainRoot) + "/" + kButtons[c.language] + (c.tablet ? "_bis" : ""));
        ASSERT_EQ(stage->as<MainRoot>(ShellStage::kMainRoot).currentStep(),
                  MainRoot::languageMenuStep(c.tablet, c.language));
    }
    // A click on the rock section's button, at its place on screen, opens it.
    void expectSectionButtonHit() {
        std::string rock = std::string(ShellStage::kMenu) + "/rock";
        clickPath(rock + "/btn_funk");
        EXPECT_EQ(stage->clip(rock).currentStep(), SectionMenu::kListStep);
    }
};

TEST_P(LayoutInWindow, TheWindowTakesTheLayoutsShapeAndClicksHitItsButtons) {
    const LayoutCase& c = GetParam();
    open();
    chooseLayout();
    const ViewTransform& view = app->transform();
    EXPECT_EQ(view.area, (ScreenArea{0, 0, c.screen.width, c.screen.height, c.language}));
    // As big as the display allows, up to its own size, with nothing left over.
    WindowSize size = windowSize();
    EXPECT_LE(size.width, c.screen.width);
    EXPECT_NEAR(size.width / c.screen.width, size.height / c.screen.height, 0.01);
    EXPECT_NEAR(view.offsetX, 0, 0.5);
    EXPECT_NEAR(view.offsetY, 0, 0.5);
    EXPECT_EQ(c.tablet, size.width > size.height);
    expectSectionButtonHit();
}

TEST_P(LayoutInWindow, AResizedWindowLetterBoxesTheLayoutAndClicksStillHit) {
    const LayoutCase& c = GetParam();
    open();
    chooseLayout();
    // Much wider than the layout: bars at the sides, the layout centred.
    resize(1600, 600);
    const ViewTransform& view = app->transform();
    EXPECT_DOUBLE_EQ(view.scale, 600 / c.screen.height);
    EXPECT_DOUBLE_EQ(view.offsetX, (1600 - c.screen.width * view.scale) / 2);
    EXPECT_DOUBLE_EQ(view.offsetY, 0);
    // A click in a bar reaches nothing.
    clickWindow({5, 300});
    EXPECT_EQ(stage->clip(std::string(ShellStage::kMenu) + "/rock").currentStep(), SectionMenu::kClosedStep);
    expectSectionButtonHit();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, LayoutInWindow,
                         ::testing::Values(LayoutCase{"PhoneEnglish", false, 1, kPhoneScreen},
                                           LayoutCase{"TabletItalian", true, 2, kTabletScreen}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FitToWindow, ScalesToFitWholeAndCentres) {
    const ScreenArea phone{0, 0, 480, 640, std::nullopt};
    struct Case {
        int w, h;
        double scale, offsetX, offsetY;
    };
    for (const Case& c : {Case{480, 640, 1, 0, 0}, Case{960, 1280, 2, 0, 0}, Case{1000, 640, 1, 260, 0},
                          Case{480, 1000, 1, 0, 180}, Case{240, 640, 0.5, 0, 160}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        ViewTransform t = fitToWindow(phone, c.w, c.h);
        EXPECT_DOUBLE_EQ(t.scale, c.scale);
        EXPECT_DOUBLE_EQ(t.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(t.offsetY, c.offsetY);
        // The two directions undo each other.
        Point back = t.toStage(t.toWindow({123, 456}));
        EXPECT_DOUBLE_EQ(back.x, 123);
        EXPECT_DOUBLE_EQ(back.y, 456);
    }
    // An area away from the stage's corner lands at the window's offset.
    ViewTransform moved = fitToWindow({100, 50, 200, 100, std::nullopt}, 400, 200);
    EXPECT_DOUBLE_EQ(moved.toWindow({100, 50}).x, 0);
    EXPECT_DOUBLE_EQ(moved.toStage({400, 200}).y, 150);
}

TEST(WindowSizeFor, ItsOwnSizeWhereItFitsElseScaledDownKeepingItsShape) {
    const ScreenArea tablet{0, 0, 1024, 768, std::nullopt};
    EXPECT_EQ(windowSizeFor(tablet, {1920, 1050}), (WindowSize{1024, 768}));
    EXPECT_EQ(windowSizeFor(tablet, {1280, 700}), (WindowSize{933, 700}));
    EXPECT_EQ(windowSizeFor(tablet, {800, 1000}), (WindowSize{800, 600}));
    // No room known: its own size.
    EXPECT_EQ(windowSizeFor(tablet, {0, 0}), (WindowSize{1024, 768}));
}

}  // namespace
}  // namespace clave::window
