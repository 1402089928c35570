/*
 * Simulates an interstitial ad whose flags change inside the call itself, except that a load's
 * outcome arrives together with its event through context_->later. The ad must be held by a shared
 * pointer, since load, show and close call shared_from_this.
 */
#include "interstitial_ad.h"

#include "device_context.h"

namespace clave::platform {

InterstitialAd::InterstitialAd(std::shared_ptr<DeviceContext> context) : context_(std::move(context)) {}

void InterstitialAd::setAdUnitId(std::string unitId) { unitId_ = std::move(unitId); }

void InterstitialAd::load(const AdRequest&) {
    ++loads_;
    const DeviceProfile& profile = context_->profile();
    // The attempt is already counted, but neither event follows and an ad loaded earlier stays.
    if (!profile.adsSupported) return;
    bool fails = profile.interstitial == DeviceProfile::Interstitial::Fail;
    int code = profile.interstitialFailure;
    context_->later<InterstitialAd>(shared_from_this(), [fails, code](InterstitialAd& ad) {
        // A failed reload also discards an ad loaded earlier.
        ad.loaded_ = !fails;
        if (fails) ad.errorEvent_.emit(AdEvent{code});
        else ad.loadedEvent_.emit(AdEvent{});
    });
}

void InterstitialAd::show() {
    if (!loaded_ || onScreen_) return;
    loaded_ = false;
    onScreen_ = true;
    ++shows_;
    context_->later<InterstitialAd>(shared_from_this(), [](InterstitialAd& ad) { ad.shownEvent_.emit(AdEvent{}); });
}

bool InterstitialAd::close() {
    if (!onScreen_) return false;
    onScreen_ = false;
    context_->later<InterstitialAd>(shared_from_this(), [](InterstitialAd& ad) { ad.dismissedEvent_.emit(AdEvent{}); });
    return true;
}

}  // namespace clave::platform
