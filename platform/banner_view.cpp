/*
 * Keeps the state of one banner and plays out its loads from the device profile. Each operation
 * except hide first goes through DeviceContext::call, which may throw, so a failed operation
 * leaves the banner as it was.
 */
#include "banner_view.h"

#include "device_context.h"

namespace clave::platform {

BannerView::BannerView(std::shared_ptr<DeviceContext> context) : context_(std::move(context)) {}

void BannerView::setAdaptiveSize() {
    context_->call(AdOperation::BannerSize);
    adaptiveSize_ = true;
}

void BannerView::setAdUnitId(std::string unitId) {
    context_->call(AdOperation::BannerUnit);
    unitId_ = std::move(unitId);
}

void BannerView::setPlacement(const AdPlacement& placement) {
    context_->call(AdOperation::BannerPlacement);
    placement_ = placement;
}

void BannerView::load(const AdRequest&) {
    context_->call(AdOperation::BannerLoad);
    ++loads_;
    const DeviceProfile& profile = context_->profile();
    // Without ad support the load is counted but no event ever follows.
    if (!profile.adsSupported) return;
    std::optional<int> failure = profile.bannerFailure;
    context_->later<BannerView>(shared_from_this(), [failure](BannerView& view) {
        if (failure) {
            view.error_.emit(AdEvent{*failure});
        } else {
            // Set before the event goes out, so a loaded handler already sees hasAd() as true.
            view.hasAd_ = true;
            view.loaded_.emit(AdEvent{});
        }
    });
}

void BannerView::show() {
    context_->call(AdOperation::BannerShow);
    visibility_ = Visibility::Shown;
}

void BannerView::hide() { visibility_ = Visibility::Hidden; }

}  // namespace clave::platform
