/*
 * Adds a driver command that draws the current stage and the device's screens into a PNG file. The
 * arguments and the folder are checked first, then the painter is made if needed, and the picture
 * is drawn and written. The command answers with an empty text on success and a message otherwise.
 */
#include "screenshot_command.h"

#include <filesystem>
#include <memory>

#include "headless_driver.h"
#include "runtime/runtime.h"
#include "window/cairo_painter.h"
#include "window/device_overlay.h"
#include "window/screen_area.h"

namespace clave {

void addScreenshotCommand(HeadlessDriver& driver, Runtime& runtime, const platform::Device& device) {
    // Opened at the first screenshot and kept, as the window keeps its painter.
    auto painter = std::make_shared<std::unique_ptr<window::CairoPainter>>();
    // The shared pointer keeps the lambda copyable although it holds a unique_ptr. The runtime and
    // the device are captured by reference and must outlive the command.
    driver.addCommand(
        "screenshot", "screenshot FILE.png  draw the stage as the window shows it into a PNG file",
        [&runtime, &device, painter](const HeadlessDriver::Args& a) -> std::string {
            // A length of 4 means the name is just ".png", with nothing before the ending.
            if (a.size() != 1 || !a[0].ends_with(".png") || a[0].size() == 4)
                return "screenshot takes one file name ending in .png";
            std::filesystem::path file(a[0]);
            std::filesystem::path folder = file.parent_path();
            std::error_code ec;
            // A bare file name has an empty parent and goes to the working directory. The
            // error_code overload keeps a failed lookup from throwing.
            if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
                return "screenshot: there is no folder " + folder.string();
            if (*painter == nullptr) {
                window::FontFiles fonts = window::installedFonts();
                // No painter is stored here, so the next screenshot looks for fonts again.
                if (fonts.sans.empty()) return "screenshot: no font found (install fonts-dejavu-core)";
                *painter = std::make_unique<window::CairoPainter>(fonts);
            }
            const Container& stage = runtime.stage().root();
            window::ScreenArea area = window::screenAreaOf(stage);
            window::DeviceOverlay overlay = window::buildDeviceOverlay(device, area);
            int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
            // Stage size and image size are equal, so the picture is drawn at scale 1 without
            // bars.
            window::Surface image = (*painter)->render(window::screenDrawList(stage, overlay, area), w, h, w, h);
            // Checked before writing, so a picture with missing text leaves no file.
            if (!(*painter)->error().empty()) return "screenshot: " + (*painter)->error();
            std::string error = window::writePng(image.get(), a[0]);
            return error.empty() ? error : "screenshot: " + error;
        });
}

}  // namespace clave
