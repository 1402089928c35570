#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace clave::platform {

enum class AdNetwork { AdMob };

// The options of an ad load. The app only ever uses the default one.
struct AdRequest {
    static AdRequest defaultRequest() { return {}; }
};

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Where a banner view sits: a position in display points, an alignment, or
// both; what is not set is left as the platform chooses.
struct AdPlacement {
    std::optional<double> x = std::nullopt;
    std::optional<double> y = std::nullopt;
    std::optional<HorizontalAlign> horizontal = std::nullopt;
    std::optional<VerticalAlign> vertical = std::nullopt;

    static AdPlacement at(double x, double y) { return {.x = x, .y = y}; }
    static AdPlacement aligned(HorizontalAlign h, VerticalAlign v) { return {.horizontal = h, .vertical = v}; }
};
std::string describePlacement(const AdPlacement& placement);

// Banner and interstitial events; errorCode is set only on error events.
struct AdEvent {
    int errorCode = 0;
};

struct AdvertisingIdEvent {
    std::string advertisingId;
    bool limitTracking = false;
};

// The ad service's operations that a device profile can make raise an error.
enum class AdOperation { SetUp, Initialise, CreateBanner, BannerSize, BannerUnit, BannerPlacement, BannerLoad, BannerShow };
const char* operationName(AdOperation operation);

// What the ad service raises when an operation fails; what() is its text form.
class AdServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace clave::platform
