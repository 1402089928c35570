/*
 * Answers consent updates from the device profile, through the event queue. What to report is read
 * when the request is made, but the status and form flag change only when the queued answer runs,
 * just before its event.
 */
#include "consent_information.h"

#include "device_context.h"

namespace clave::platform {

ConsentInformation::ConsentInformation(std::shared_ptr<DeviceContext> context) : context_(std::move(context)) {}

void ConsentInformation::requestUpdate(const ConsentRequestSettings&) {
    ++requests_;
    const DeviceProfile& profile = context_->profile();
    if (profile.updateFailure) {
        ConsentError error = *profile.updateFailure;
        context_->later<ConsentInformation>(shared_from_this(), [error](ConsentInformation& info) {
            info.updateFailed_.emit(ConsentUpdateFailureEvent{error});
        });
        return;
    }
    ConsentStatus status = profile.consent;
    // A Failing form counts as available here; its failure shows only when ConsentService loads
    // it.
    bool formAvailable = profile.effectiveForm() != DeviceProfile::Form::Unavailable;
    context_->later<ConsentInformation>(shared_from_this(), [status, formAvailable](ConsentInformation& info) {
        // A form already answered keeps its answer: the user is not asked twice.
        if (info.status_ != ConsentStatus::Obtained) info.status_ = status;
        info.formAvailable_ = formAvailable;
        info.updateSucceeded_.emit(ConsentUpdateEvent{});
    });
}

}  // namespace clave::platform
