#pragma once

#include <memory>
#include <string>

#include "ad_service.h"
#include "consent_service.h"
#include "device_profile.h"
#include "store_services_check.h"

namespace clave {
class Runtime;
}

namespace clave::platform {

// The simulated device's services for one run, made from its profile. It
// must live as long as the runtime whose event queue it posts to.
class Device {
public:
    explicit Device(Runtime& runtime, DeviceProfile profile = {});
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    AdService& ads() { return *ads_; }
    const AdService& ads() const { return *ads_; }
    ConsentService& consent() { return *consent_; }
    const ConsentService& consent() const { return *consent_; }
    StoreServicesCheck& storeServices() { return *storeServices_; }
    const StoreServicesCheck& storeServices() const { return *storeServices_; }
    const DeviceProfile& profile() const;

    // The driver's "close the interstitial on screen"; false when none is.
    bool closeShownInterstitial();

private:
    std::shared_ptr<DeviceContext> context_;
    std::shared_ptr<AdService> ads_;
    std::shared_ptr<ConsentService> consent_;
    std::unique_ptr<StoreServicesCheck> storeServices_;
};

// Several lines on the ads and the consent form, for the driver's "ads".
std::string describeAdState(const Device& device);

}  // namespace clave::platform
