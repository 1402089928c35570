#pragma once

#include <memory>
#include <string>

#include "ad_types.h"
#include "event_signal.h"

namespace clave::platform {

class DeviceContext;

// One interstitial ad, made by AdService::createInterstitialAd. It can be
// loaded again and again; showing uses up the loaded ad.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    explicit InterstitialAd(std::shared_ptr<DeviceContext> context);

    void setAdUnitId(std::string unitId);
    // The outcome comes later, as a loaded or an error event.
    void load(const AdRequest& request);
    bool isLoaded() const { return loaded_; }
    // Shows a loaded ad over the app (the shown event follows); does
    // nothing when none has loaded.
    void show();

    EventSignal<AdEvent>& loaded() { return loadedEvent_; }
    EventSignal<AdEvent>& error() { return errorEvent_; }
    EventSignal<AdEvent>& shown() { return shownEvent_; }
    EventSignal<AdEvent>& dismissed() { return dismissedEvent_; }

    // The user closes the ad on screen; the dismissed event follows.
    // Returns false when it is not on screen.
    bool close();

    const std::string& adUnitId() const { return unitId_; }
    bool onScreen() const { return onScreen_; }
    int loads() const { return loads_; }
    int shows() const { return shows_; }

private:
    std::shared_ptr<DeviceContext> context_;
    std::string unitId_;
    bool loaded_ = false;
    bool onScreen_ = false;
    int loads_ = 0;
    int shows_ = 0;
    EventSignal<AdEvent> loadedEvent_, errorEvent_, shownEvent_, dismissedEvent_;
};

}  // namespace clave::platform
