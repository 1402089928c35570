#pragma once

#include <string>
#include <string_view>

namespace clave::settings {

// The ad network's identifiers of this app.
inline constexpr std::string_view kAdMobApplicationId = "ca-app-pub-6150387294015728~4830271695";
inline constexpr std::string_view kBannerAdUnitId = "ca-app-pub-6150387294015728/9174026358";
inline constexpr std::string_view kInterstitialAdUnitId = "ca-app-pub-6150387294015728/2736158041";

// The app store of the linked apps, and their store ids.
inline constexpr std::string_view kStoreSite = "https://play.google.com";
inline constexpr std::string_view kStorePagePath = "/store/apps/details";
inline constexpr std::string_view kBrisquelStoreId = "com.clavemusic.brisquel";
inline constexpr std::string_view kCorvantisStoreId = "com.clavemusic.corvantis";
inline constexpr std::string_view kDravemontStoreId = "com.clavemusic.dravemont";
inline constexpr std::string_view kEsquironStoreId = "com.clavemusic.esquiron";
inline constexpr std::string_view kGalvestryStoreId = "com.clavemusic.galvestry";
inline constexpr std::string_view kHollimarchStoreId = "com.clavemusic.hollimarch";
inline constexpr std::string_view kJentaploStoreId = "com.clavemusic.jentaplo";

// The store's details page of one app: site, path and the single query "id".
inline std::string storePageAddress(std::string_view storeId) {
    return std::string(kStoreSite) + std::string(kStorePagePath) + "?id=" + std::string(storeId);
}

}  // namespace clave::settings
