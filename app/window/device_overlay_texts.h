#pragma once

#include <array>
#include <string>

namespace clave::window {

// The words of the simulated device's screens in one language.
struct OverlayTexts {
    // The consent form.
    std::string consentHeading;                // "Clave asks for your consent ..."
    std::array<std::string, 2> consentPurposes;
    std::string consentDetails;
    std::string consentYes, consentNo;
    // The ads: a test ad's badge and words.
    std::string testAd;
    std::string bannerText;
    std::string interstitialHeadline, interstitialText;
    // The store-services dialog.
    std::string storeTitle, storeText, storeClose;
};

// By the main root's language index (Spanish 0, English 1, Italian 2,
// French 3, Portuguese 4); any other index gives English.
const OverlayTexts& overlayTexts(int language);
inline constexpr int kDeviceLanguage = 1;  // the simulated device speaks English

}  // namespace clave::window
