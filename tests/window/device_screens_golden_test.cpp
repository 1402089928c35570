// The device's screens as the screenshot draws them, against pictures looked
// at and kept in golden/.
#include <gtest/gtest.h>

#include <functional>

#include "app/window/cairo_painter.h"
#include "app/window/device_overlay.h"
#include "app/window/screen_area.h"
#include "golden_image.h"
#include "shell/shell_stage.h"

namespace clave::window {
namespace {

using clave::testing::ShellStage;

// The root decides the area, the overlay is laid out for that area, and both go into one draw
// list. Taking the area from anywhere else could leave the overlay misplaced.
Surface screenshot(ShellStage& stage) {
    const Container& root = stage.runtime().stage().root();
    ScreenArea area = screenAreaOf(root);
    CairoPainter painter(installedFonts());
    int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    // Stage and image get the same whole-number size, so nothing is scaled and one stage unit is
    // one pixel.
    Surface image = painter.render(screenDrawList(root, buildDeviceOverlay(stage.device(), area), area), w, h, w, h);
    EXPECT_EQ(painter.error(), "");
    return image;
}

// `device` is the scenario the simulated device starts with, and `reach` drives the app to the
// screen wanted.
struct GoldenCase {
    const char* name;
    const char* device;
    std::function<void(ShellStage&)> reach;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class DeviceScreensGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(DeviceScreensGolden, LooksAsItWasLookedAt) {
    const GoldenCase& c = GetParam();
    ShellStage stage(c.device);
    c.reach(stage);
    // Loads started by reach() must finish before the picture is taken, or it would depend on
    // timing.
    stage.settle();
    Surface image = screenshot(stage);
    expectLikeGolden(image, c.name);
}

// The advert must exist and be loaded before it can be shown, so this runs after the menu is
// reached. A failed check leaves only this helper; the test itself goes on.
void showInterstitial(ShellStage& stage) {
    stage.settle();
    auto& ad = *stage.device().ads().interstitialAds().front();
    ASSERT_TRUE(ad.isLoaded());
    ad.show();
}

// Each name is both the test's name and the file name of its kept picture, so renaming a case
// means renaming the picture too.
INSTANTIATE_TEST_SUITE_P(
    Screens, DeviceScreensGolden,
    ::testing::Values(GoldenCase{"consent_form_startup", "consent=required", [](ShellStage&) {}},
                      GoldenCase{"banner_phone_spanish", "", [](ShellStage& s) { s.toMenu(false, 0); }},
                      GoldenCase{"banner_tablet_italian", "", [](ShellStage& s) { s.toMenu(true, 2); }},
                      GoldenCase{"interstitial_phone_english", "",
                                 [](ShellStage& s) {
                                     s.toMenu(false, 1);
                                     showInterstitial(s);
                                 }},
                      GoldenCase{"interstitial_tablet_french", "",
                                 [](ShellStage& s) {
                                     s.toMenu(true, 3);
                                     showInterstitial(s);
                                 }},
                      GoldenCase{"store_dialog_phone_portuguese", "services=resolvable",
                                 [](ShellStage& s) { s.toMenu(false, 4); }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace clave::window
