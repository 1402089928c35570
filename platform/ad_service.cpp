/*
 * Simulates an ad service whose answers come from the device profile. Calls are passed to the
 * shared device context, while the service keeps counts and the ads it has made.
 */
#include "ad_service.h"

#include "device_context.h"

namespace clave::platform {

AdService::AdService(std::shared_ptr<DeviceContext> context) : context_(std::move(context)) {}

bool AdService::isSupported() const { return context_->profile().adsSupported; }

std::string AdService::version() const { return std::string(kVersion); }

bool AdService::supportsNetwork(AdNetwork) const { return context_->profile().networkSupported; }

void AdService::setUp(AdNetwork, std::string_view applicationId) {
    context_->call(AdOperation::SetUp);
    applicationId_ = std::string(applicationId);
    ++setUps_;
}

void AdService::initialise() {
    context_->call(AdOperation::Initialise);
    ++initialisations_;
    if (!isSupported()) return;
    // shared_from_this needs the service to be owned by a shared_ptr already. On an unsupported
    // device the call is counted but no event follows.
    context_->later<AdService>(shared_from_this(), [](AdService& service) {
        service.advertisingId_.emit(AdvertisingIdEvent{std::string(kAdvertisingId), false});
    });
}

std::shared_ptr<BannerView> AdService::createBannerView() {
    context_->call(AdOperation::CreateBanner);
    banners_.push_back(std::make_shared<BannerView>(context_));
    return banners_.back();
}

std::shared_ptr<InterstitialAd> AdService::createInterstitialAd() {
    // Checked first, so a refused request leaves no entry in the list.
    if (context_->profile().interstitial == DeviceProfile::Interstitial::None) return nullptr;
    interstitials_.push_back(std::make_shared<InterstitialAd>(context_));
    return interstitials_.back();
}

}  // namespace clave::platform
