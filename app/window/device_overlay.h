#pragma once

#include <optional>
#include <vector>

#include "draw_list.h"
#include "screen_area.h"

namespace clave::platform {
class Device;
}

namespace clave::window {

// What a click on the device's screens does: an answer of the consent form,
// a close, or nothing (the screen covers the app there, so the app hears nothing).
enum class OverlayAction { None, ConsentYes, ConsentNo, CloseInterstitial, CloseStoreDialog };

// The simulated device's screens over the app, drawn from its state: the
// banners on screen at their placements, the interstitial ad over the whole
// area, the store-services dialog and the consent form, lowest first.
struct DeviceOverlay {
    struct Region {
        double x = 0, y = 0, w = 0, h = 0;
        OverlayAction action = OverlayAction::None;
        bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    };
    std::vector<DrawCommand> drawing;
    // What takes clicks, lowest first: a screen's whole area, then its controls.
    std::vector<Region> regions;

    // The action of the topmost region at a stage point; none where the
    // device shows nothing, so the stage takes the click.
    std::optional<OverlayAction> hit(Point stagePoint) const;
};

// In the language of the area's menu; before a language is chosen, in
// English, the simulated device's own language.
DeviceOverlay buildDeviceOverlay(const platform::Device& device, const ScreenArea& area);

// What the screen shows: the stage's drawing with the device's screens over
// it, moved so that the area's top left is at 0, 0.
std::vector<DrawCommand> screenDrawList(const Container& stageRoot, const DeviceOverlay& overlay,
                                        const ScreenArea& area);

// Does what the driver's "consent yes|no", "interstitial close" and
// "services close" do; false when that screen is no longer there.
bool performOverlayAction(platform::Device& device, OverlayAction action);

}  // namespace clave::window
