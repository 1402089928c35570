// The device's screens as the screenshot draws them, against pictures looked
// at and kept in golden/. CLAVE_UPDATE_GOLDEN=1 writes the pictures afresh
// (look at them before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "app/window/cairo_painter.h"
#include "app/window/device_overlay.h"
#include "app/window/screen_area.h"
#include "shell/shell_stage.h"

namespace clave::window {
namespace {

using clave::testing::ShellStage;

Surface screenshot(ShellStage& stage) {
    const Container& root = stage.runtime().stage().root();
    ScreenArea area = screenAreaOf(root);
    CairoPainter painter(installedFonts());
    int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    Surface image = painter.render(screenDrawList(root, buildDeviceOverlay(stage.device(), area), area), w, h, w, h);
    EXPECT_EQ(painter.error(), "");
    return image;
}

std::uint32_t pixel(cairo_surface_t* image, int x, int y) {
    std::uint32_t v = 0;
    std::memcpy(&v, cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image) + 4 * x, 4);
    return v;
}

int channelGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (int shift : {0, 8, 16}) gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return gap;
}

// Alike where a few edge pixels of anti-aliased text may differ, nothing more.
void expectLikeGolden(cairo_surface_t* image, const std::string& name) {
    std::filesystem::path golden = std::filesystem::path(CLAVE_GOLDEN_DIR) / (name + ".png");
    if (std::getenv("CLAVE_UPDATE_GOLDEN") != nullptr) {
        ASSERT_EQ(writePng(image, golden.string()), "");
        return;
    }
    Surface want(cairo_image_surface_create_from_png(golden.c_str()));
    ASSERT_EQ(cairo_surface_status(want.get()), CAIRO_STATUS_SUCCESS) << "cannot read " << golden;
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    ASSERT_EQ(cairo_image_surface_get_width(want.get()), w) << name;
    ASSERT_EQ(cairo_image_surface_get_height(want.get()), h) << name;
    cairo_surface_flush(want.get());
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (channelGap(pixel(image, x, y), pixel(want.get(), x, y)) > 48) ++differing;
    std::filesystem::path got = std::filesystem::temp_directory_path() / ("clave-" + name + ".png");
    EXPECT_LE(differing, w * h / 500) << name << " differs from " << golden << "; drawn now: "
                                      << (writePng(image, got.string()).empty() ? got.string() : "(not written)");
}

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
    stage.settle();
    Surface image = screenshot(stage);
    expectLikeGolden(image.get(), c.name);
}

void showInterstitial(ShellStage& stage) {
    stage.settle();
    auto& ad = *stage.device().ads().interstitialAds().front();
    ASSERT_TRUE(ad.isLoaded());
    ad.show();
}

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
