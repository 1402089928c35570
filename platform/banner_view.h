#pragma once

#include <memory>
#include <string>

#include "ad_types.h"
#include "event_signal.h"

namespace clave::platform {

class DeviceContext;

// One banner ad view, made by AdService::createBannerView.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    enum class Visibility { NotShown, Shown, Hidden };

    explicit BannerView(std::shared_ptr<DeviceContext> context);

    void setAdaptiveSize();
    void setAdUnitId(std::string unitId);
    void setPlacement(const AdPlacement& placement);
    // The outcome comes later, as a loaded or an error event.
    void load(const AdRequest& request);
    void show();
    void hide();

    EventSignal<AdEvent>& loaded() { return loaded_; }
    EventSignal<AdEvent>& error() { return error_; }
    // A tap on the ad and the return from it; the simulated device has no
    // user to tap a banner, so these never fire.
    EventSignal<AdEvent>& opened() { return opened_; }
    EventSignal<AdEvent>& closed() { return closed_; }

    bool adaptiveSize() const { return adaptiveSize_; }
    const std::string& adUnitId() const { return unitId_; }
    const AdPlacement& placement() const { return placement_; }
    Visibility visibility() const { return visibility_; }
    int loads() const { return loads_; }
    bool hasAd() const { return hasAd_; }

private:
    std::shared_ptr<DeviceContext> context_;
    bool adaptiveSize_ = false;
    std::string unitId_;
    AdPlacement placement_;
    Visibility visibility_ = Visibility::NotShown;
    int loads_ = 0;
    bool hasAd_ = false;
    EventSignal<AdEvent> loaded_, error_, opened_, closed_;
};

}  // namespace clave::platform
