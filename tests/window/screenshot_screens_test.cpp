// The driver's screenshot shows what the window shows: the area in use at its
// own size, with the device's screens over it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/headless_driver.h"
#include "app/screenshot_command.h"
#include "app/window/cairo_painter.h"
#include "app/window/device_overlay.h"
#include "app/window/screen_area.h"
#include "shell/screen_sizes.h"
#include "shell/shell_stage.h"

namespace clave::window {
namespace {

using clave::testing::ShellStage;

// Each test works in a temporary folder named after the process id, so test processes running side
// by side don't overwrite each other's pictures. Pixels are checked on the PNG read back from
// disk, so the command, the painting and the file writing are all covered.
class ScreenshotScreens : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("clave-screens-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A second call within one test overwrites shot.png, but the image already returned stays
    // valid because it was loaded into memory. Cairo reports a failed load through the surface's
    // status rather than a null pointer, hence the status check.
    Surface shoot(ShellStage& stage) {
        std::ostringstream out, err;
        HeadlessDriver driver(stage.runtime(), out, err);
        addScreenshotCommand(driver, stage.runtime(), stage.device());
        std::string file = (folder / "shot.png").string();
        EXPECT_TRUE(driver.execute("screenshot " + file, 1)) << err.str();
        Surface image(cairo_image_surface_create_from_png(file.c_str()));
        EXPECT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
        return image;
    }
    // Rows are stepped by the stride, which may exceed four bytes times the width. Coordinates are
    // truncated to whole pixels and not bounds-checked, so the point must lie inside the image.
    // The mask drops the top byte, leaving 0xrrggbb.
    static std::uint32_t rgb(cairo_surface_t* image, double x, double y) {
        std::uint32_t v = 0;
        std::memcpy(&v,
                    cairo_image_surface_get_data(image) + int(y) * cairo_image_surface_get_stride(image) + 4 * int(x),
                    4);
        return v & 0xFFFFFF;
    }

    std::filesystem::path folder;
};

TEST_F(ScreenshotScreens, TheConsentFormOverTheStartUpScreens) {
    ShellStage stage("consent=required");
    stage.settle();
    Surface image = shoot(stage);
    EXPECT_EQ(cairo_image_surface_get_width(image.get()), kStartupScreen.width);
    EXPECT_EQ(cairo_image_surface_get_height(image.get()), kStartupScreen.height);
    // The "Consent" answer is drawn where the window takes its click: a blue button.
    DeviceOverlay overlay = buildDeviceOverlay(stage.device(), screenAreaOf(stage.runtime().stage().root()));
    // Counted so that the test can't pass by finding no matching region.
    int answers = 0;
    for (const auto& r : overlay.regions) {
        if (r.action != OverlayAction::ConsentYes) continue;
        ++answers;
        // Overlay coordinates serve directly as pixel positions because the picture has the area's
        // own size, as checked above.
        EXPECT_EQ(rgb(image.get(), r.x + 4, r.y + r.h / 2), 0x1a73e8u);
    }
    EXPECT_EQ(answers, 1);
}

TEST_F(ScreenshotScreens, TheTabletLayoutAtItsSizeWithItsBanner) {
    ShellStage stage;
    stage.toMenu(true, 1);
    stage.settle();
    Surface image = shoot(stage);
    EXPECT_EQ(cairo_image_surface_get_width(image.get()), 1024);
    EXPECT_EQ(cairo_image_surface_get_height(image.get()), 768);
    // x = 1000 is 24 pixels short of the right edge, so white here means the banner reaches almost
    // the full width.
    EXPECT_EQ(rgb(image.get(), 1000, 20), 0xffffffu) << "the banner's white across the top";
}

}  // namespace
}  // namespace clave::window
