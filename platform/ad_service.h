#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ad_types.h"
#include "banner_view.h"
#include "event_signal.h"
#include "interstitial_ad.h"

namespace clave::platform {

class DeviceContext;

// The ad network's service on the device. Where the profile says ads are
// unsupported, every call is accepted and nothing ever loads or reports.
class AdService : public std::enable_shared_from_this<AdService> {
public:
    explicit AdService(std::shared_ptr<DeviceContext> context);

    bool isSupported() const;
    std::string version() const;
    bool supportsNetwork(AdNetwork network) const;
    void setUp(AdNetwork network, std::string_view applicationId);
    // Each initialisation is followed, later, by an advertising-id event.
    void initialise();
    EventSignal<AdvertisingIdEvent>& advertisingId() { return advertisingId_; }

    // A new view at each call; the service keeps every view it made.
    std::shared_ptr<BannerView> createBannerView();
    // None when the device gives no interstitial ad.
    std::shared_ptr<InterstitialAd> createInterstitialAd();

    const std::string& applicationId() const { return applicationId_; }
    int setUps() const { return setUps_; }
    int initialisations() const { return initialisations_; }
    const std::vector<std::shared_ptr<BannerView>>& bannerViews() const { return banners_; }
    const std::vector<std::shared_ptr<InterstitialAd>>& interstitialAds() const { return interstitials_; }

    static constexpr std::string_view kVersion = "7.3.0-sim";
    static constexpr std::string_view kAdvertisingId = "3f6b2c1e-8a47-4d90-b5e2-71c09a4d6e38";

private:
    std::shared_ptr<DeviceContext> context_;
    std::string applicationId_;
    int setUps_ = 0;
    int initialisations_ = 0;
    std::vector<std::shared_ptr<BannerView>> banners_;
    std::vector<std::shared_ptr<InterstitialAd>> interstitials_;
    EventSignal<AdvertisingIdEvent> advertisingId_;
};

}  // namespace clave::platform
