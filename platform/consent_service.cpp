/*
 * Runs the consent form through load, show, answer and dismissal, with each outcome sent later as
 * an event. A form can load only after a consent update has reported one available, and each show
 * uses up one load. A yes is written into the shared ConsentInformation.
 */
#include "consent_service.h"

#include "device_context.h"

namespace clave::platform {

ConsentService::ConsentService(std::shared_ptr<DeviceContext> context)
    : context_(context), information_(std::make_shared<ConsentInformation>(std::move(context))) {}

void ConsentService::loadConsentForm() {
    ++loads_;
    std::optional<ConsentError> error;
    // Availability comes from the last successful update, not the profile, so loading before any
    // update has been answered gives error 1 even if the profile has a form.
    if (!information_->isConsentFormAvailable()) error = ConsentError{1, "No consent form is available"};
    else if (context_->profile().effectiveForm() == DeviceProfile::Form::Failing)
        error = ConsentError{2, "The consent form could not be loaded"};
    context_->later<ConsentService>(shared_from_this(), [error](ConsentService& service) {
        if (error) {
            service.formLoadFailed_.emit(ConsentFormEvent{error});
        } else {
            service.formLoaded_ = true;
            service.formLoadSucceeded_.emit(ConsentFormEvent{});
        }
    });
}

void ConsentService::showConsentForm() {
    if (onScreen_) return;  // its one dismissal is still to come
    if (!formLoaded_) {
        ConsentError error{3, "No consent form has been loaded"};
        context_->later<ConsentService>(shared_from_this(), [error](ConsentService& service) {
            service.formDismissed_.emit(ConsentFormEvent{error});
        });
        return;
    }
    formLoaded_ = false;  // a loaded form is shown once
    onScreen_ = true;
    ++shows_;
    DeviceProfile::Answer answer = context_->profile().answer;
    // With Wait nothing is queued, and the form stays up until answerForm is called from outside.
    if (answer == DeviceProfile::Answer::Wait) return;
    context_->later<ConsentService>(shared_from_this(), [answer](ConsentService& service) {
        service.answerForm(answer == DeviceProfile::Answer::Yes);
    });
}

bool ConsentService::answerForm(bool consentGiven) {
    // If the driver answers before the profile's queued answer runs, that later one stops here and
    // no second dismissal is sent.
    if (!onScreen_) return false;
    onScreen_ = false;
    if (consentGiven) information_->setStatus(ConsentStatus::Obtained);
    context_->later<ConsentService>(shared_from_this(), [](ConsentService& service) {
        service.formDismissed_.emit(ConsentFormEvent{});
    });
    return true;
}

}  // namespace clave::platform
