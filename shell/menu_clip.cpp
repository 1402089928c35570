/*
 * Runs the ads of a menu from its steps. The ad set-up step makes the banner and the interstitial
 * and keeps them in members; the later steps only load, show or hide what it made. Either pointer
 * can be null, so each use outside the banner's own set-up tests it first. The interstitial is
 * requested at one step and shown at another, so a request has time to finish in between.
 */
#include "menu_clip.h"

#include <exception>

#include "platform/device.h"
#include "platform/settings.h"

namespace clave {

namespace {
// Lines up the logged values: "Ad service supported:" has 21 characters and gets 4 spaces, "Ad
// service version:" has 19 and gets 6. A label longer than the width is kept whole.
std::string padded(std::string label) {
    if (label.size() < MenuClip::kLabelWidth) label.resize(MenuClip::kLabelWidth, ' ');
    return label;
}
}  // namespace

MenuClip::MenuClip(const ClipInit& init, platform::Device& device) : BringToFrontClip(init), device_(device) {
    onStep(kAdSetUpStep, [this] { adSetUpStep(); });
    onStep(kPreloadStep, [this] { preloadStep(); });
    onStep(kReturnStep, [this] { returnStep(); });
    onStep(kBannerOffStep, [this] { bannerOffStep(); });
}

void MenuClip::adSetUpStep() {
    platform::AdService& ads = device_.ads();
    platform::StoreServicesCheck& services = device_.storeServices();
    ACCOUNT_ID = std::string(settings::kAdMobApplicationId);
    // The result decides only what is logged or shown to the user; the set-up below goes on in
    // either case.
    result = services.resultCode();
    if (result != platform::StoreServicesCheck::kSuccess) {
        if (services.isUserResolvableError(result)) services.showErrorDialog(result);
        else writeDebug("Google Play Services aren't available on this device");
    } else {
        writeDebug("Google Play Services are Available");
    }
    ads.advertisingId().listen(*this, "advertisingIdHandler", [this](const platform::AdvertisingIdEvent& e) {
        writeDebug(e.advertisingId);
        writeDebug(e.limitTracking ? "true" : "false");
    });
    // Catching here lets the interstitial, the stop and the bring-to-front loop still run when the
    // banner fails.
    try {
        setUpBanner();
    } catch (const std::exception& e) {
        writeDebug(e.what());
    }
    // Null when the service or AdMob is unsupported, or when the set-up raised before the banner
    // was made.
    if (adView) {
        adView->opened().listen(*this, "openedHandler", [](const platform::AdEvent&) {});
        adView->closed().listen(*this, "closedHandler", [](const platform::AdEvent&) {});
        adView->show();
    }
    interstitial = ads.createInterstitialAd();
    if (interstitial) {
        interstitial->setAdUnitId(std::string(settings::kInterstitialAdUnitId));
        interstitial->load(platform::AdRequest::defaultRequest());
        interstitial->loaded().listen(*this, "loadedHandler", [](const platform::AdEvent&) {});
        interstitial->error().listen(*this, "errorHandler", [this](const platform::AdEvent& e) {
            writeDebug("Error" + std::to_string(e.errorCode));
        });
        interstitial->shown().listen(*this, "interstitial_showHandler",
                                     [this](const platform::AdEvent&) { writeDebug("interstitial shown"); });
        interstitial->dismissed().listen(*this, "interstitial_dismissedHandler",
                                         [this](const platform::AdEvent&) { writeDebug("interstitial dismissed"); });
    }
    stop();
    bringToFrontOnEveryChild(childIndex, "bringToFrontHandler");
}

// The guarded block of the ad set-up step: whatever it raises is written to
// the debug log by the caller, and a banner made before that stays.
void MenuClip::setUpBanner() {
    platform::AdService& ads = device_.ads();
    writeDebug(padded("Ad service supported:") + (ads.isSupported() ? "true" : "false"));
    writeDebug(padded("Ad service version:") + ads.version());
    // Returning here leaves adView null, which the later steps take as having no banner.
    if (!ads.isSupported() || !ads.supportsNetwork(platform::AdNetwork::AdMob)) return;
    // Needs ACCOUNT_ID, which the ad set-up step fills before it calls this method.
    ads.setUp(platform::AdNetwork::AdMob, ACCOUNT_ID);
    ads.initialise();
    adView = ads.createBannerView();
    // AdMob needs the size and the unit id before a banner loads, so both are set ahead of the
    // request.
    adView->setAdaptiveSize();
    adView->setAdUnitId(std::string(settings::kBannerAdUnitId));
    adView->setPlacement(platform::AdPlacement::aligned(platform::HorizontalAlign::Centre, platform::VerticalAlign::Top));
    adView->load(platform::AdRequest::defaultRequest());
    adView->show();
}

// Asks for an interstitial ahead of time, so that the return step can find one ready.
void MenuClip::preloadStep() {
    loadInterstitial();
    bringToFrontOnEveryChild(preloadChildIndex, "bringToFrontHandler (preload step)");
}

void MenuClip::returnStep() {
    // Nothing waits for an ad: if the request has not finished, the return goes on with the banner
    // alone.
    if (interstitial && interstitial->isLoaded()) interstitial->show();
    if (adView) adView->show();
}

void MenuClip::bannerOffStep() {
    // Hiding keeps the banner object, so the return step can show the same one again.
    if (adView) adView->hide();
    loadInterstitial();
}

void MenuClip::loadInterstitial() {
    if (interstitial) interstitial->load(platform::AdRequest::defaultRequest());
}

}  // namespace clave
