#pragma once

#include <memory>
#include <optional>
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
    // The platform's dialog that leads the user to mend the error. On the
    // simulated device it stays on screen until the user closes it, and
    // mends nothing.
    void showErrorDialog(int resultCode);
    // The user closes the dialog on screen; false when none is.
    bool closeErrorDialog();

    const std::vector<int>& dialogsShown() const { return dialogs_; }
    // The result code of the dialog on screen, or none.
    std::optional<int> dialogOnScreen() const { return onScreen_; }

private:
    std::shared_ptr<DeviceContext> context_;
    std::vector<int> dialogs_;
    std::optional<int> onScreen_;
};

}  // namespace clave::platform
