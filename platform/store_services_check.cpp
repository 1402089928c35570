/*
 * Turns the device profile's services state into a result code, read anew on each call, and keeps
 * a history of error dialogs beside the one on screen.
 */
#include "store_services_check.h"

#include "device_context.h"

namespace clave::platform {

StoreServicesCheck::StoreServicesCheck(std::shared_ptr<DeviceContext> context) : context_(std::move(context)) {}

int StoreServicesCheck::resultCode() const {
    switch (context_->profile().services) {
        case DeviceProfile::Services::Available: return kSuccess;
        case DeviceProfile::Services::Unavailable: return kServiceMissing;
        case DeviceProfile::Services::Resolvable: return kUpdateRequired;
    }
    return kServiceMissing;
}

bool StoreServicesCheck::isUserResolvableError(int resultCode) const { return resultCode == kUpdateRequired; }

void StoreServicesCheck::showErrorDialog(int resultCode) {
    dialogs_.push_back(resultCode);
    // A second dialog replaces the first, so one close clears the screen while dialogs_ keeps both
    // codes.
    onScreen_ = resultCode;
}

bool StoreServicesCheck::closeErrorDialog() {
    if (!onScreen_) return false;
    onScreen_.reset();
    return true;
}

}  // namespace clave::platform
