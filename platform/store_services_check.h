#pragma once

#include <memory>
#include <vector>

namespace clave::platform {

class DeviceContext;

// Whether the store's services, which the ad network needs, are on the device.
class StoreServicesCheck {
public:
    static constexpr int kSuccess = 0;
    static constexpr int kServiceMissing = 1;      // cannot be mended by the user
    static constexpr int kUpdateRequired = 2;      // the user can install an update

    explicit StoreServicesCheck(std::shared_ptr<DeviceContext> context);

    int resultCode() const;
    bool isUserResolvableError(int resultCode) const;
    // The platform's dialog that leads the user to mend the error. The
    // simulated device only records it.
    void showErrorDialog(int resultCode);

    const std::vector<int>& dialogsShown() const { return dialogs_; }

private:
    std::shared_ptr<DeviceContext> context_;
    std::vector<int> dialogs_;
};

}  // namespace clave::platform
