#pragma once

#include <memory>
#include <string>

#include "shell/bring_to_front.h"
#include "shell/section_names.h"

namespace clave {

namespace platform {
class BannerView;
class Device;
class InterstitialAd;
}  // namespace platform

// The menu of one language and layout, class CLIPMENUESP_4. Its children are
// the section menus and the panels; it carries the banner and the
// interstitial ad, and the section menus send it to its ad steps.
class MenuClip : public BringToFrontClip, public MenuClipSteps {
public:
    // Width of the labels of the ad service's support and version lines.
    static constexpr std::size_t kLabelWidth = 25;

    MenuClip(const ClipInit& init, platform::Device& device);

    platform::BannerView* banner() const { return adView.get(); }
    platform::InterstitialAd* interstitialAd() const { return interstitial.get(); }

private:
    void adSetUpStep();
    void setUpBanner();
    void preloadStep();
    void returnStep();
    void bannerOffStep();
    void loadInterstitial();

    platform::Device& device_;
    std::string ACCOUNT_ID;
    std::shared_ptr<platform::InterstitialAd> interstitial;
    int result = 0;
    std::shared_ptr<platform::BannerView> adView;
    int childIndex = 0;         // the ad set-up step's bring-to-front loop
    int preloadChildIndex = 0;  // the preload step's
};

}  // namespace clave
