/*
 * Builds the simulated services around one shared DeviceContext and reports their state as text.
 * Because the context is shared, all of them follow the same profile and the same event queue.
 * describeAdState only reads counters and flags through const access, so asking for a report does
 * not disturb the run.
 */
#include "device.h"

#include <sstream>

#include "device_context.h"

namespace clave::platform {

// Members are built in the order the class declares them, so context_ must stay declared before
// the three services that receive it. The consent service needs a shared_ptr owner because it
// calls shared_from_this() to queue its events.
Device::Device(Runtime& runtime, DeviceProfile profile)
    : context_(std::make_shared<DeviceContext>(runtime, std::move(profile))),
      ads_(std::make_shared<AdService>(context_)),
      consent_(std::make_shared<ConsentService>(context_)),
      storeServices_(std::make_unique<StoreServicesCheck>(context_)) {}

Device::~Device() = default;

const DeviceProfile& Device::profile() const { return context_->profile(); }

// Stops at the first ad whose close() returns true, so one call closes one interstitial at most.
bool Device::closeShownInterstitial() {
    for (const auto& ad : ads_->interstitialAds())
        if (ad->close()) return true;
    return false;
}

namespace {
const char* visibilityName(BannerView::Visibility v) {
    switch (v) {
        case BannerView::Visibility::NotShown: return "not shown";
        case BannerView::Visibility::Shown: return "shown";
        case BannerView::Visibility::Hidden: return "hidden";
    }
    return "?";
}
}  // namespace

std::string describeAdState(const Device& device) {
    std::ostringstream out;
    const AdService& ads = device.ads();
    out << "ad service: set up " << ads.setUps() << ", initialised " << ads.initialisations() << "\n";
    const auto& dialogs = device.storeServices().dialogsShown();
    out << "store services: result " << device.storeServices().resultCode() << ", dialogs " << dialogs.size()
        << (device.storeServices().dialogOnScreen() ? ", on screen" : "") << "\n";
    const auto& banners = ads.bannerViews();
    out << "banners made: " << banners.size() << "\n";
    for (std::size_t i = 0; i < banners.size(); ++i) {
        const BannerView& b = *banners[i];
        // Numbering starts at 1, so a fresh first banner reads: banner 1: not shown, placement
        // none, unit "", loads 0, no ad.
        out << "  banner " << i + 1 << ": " << visibilityName(b.visibility()) << ", placement "
            << describePlacement(b.placement()) << ", unit \"" << b.adUnitId() << "\", loads " << b.loads()
            << (b.hasAd() ? ", has an ad" : ", no ad") << "\n";
    }
    const auto& interstitials = ads.interstitialAds();
    out << "interstitials made: " << interstitials.size() << "\n";
    for (std::size_t i = 0; i < interstitials.size(); ++i) {
        const InterstitialAd& a = *interstitials[i];
        out << "  interstitial " << i + 1 << ": loads " << a.loads() << ", shows " << a.shows() << ", loaded "
            << (a.isLoaded() ? "yes" : "no") << (a.onScreen() ? ", on screen" : "") << "\n";
    }
    const ConsentService& consent = device.consent();
    // This is the status the app would see, not the profile's: it stays "unknown" until an update
    // has succeeded.
    out << "consent: status " << statusName(consent.consentInformation().consentStatus()) << ", updates "
        << consent.consentInformation().updateRequests() << ", form loads " << consent.formLoads() << ", form shows "
        << consent.formShows() << ", form on screen " << (consent.formOnScreen() ? "yes" : "no") << "\n";
    return out.str();
}

}  // namespace clave::platform
