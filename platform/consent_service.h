#pragma once

#include <memory>

#include "consent_information.h"
#include "consent_types.h"
#include "event_signal.h"

namespace clave::platform {

class DeviceContext;

// The consent flow's service: the consent information and the consent form.
class ConsentService : public std::enable_shared_from_this<ConsentService> {
public:
    explicit ConsentService(std::shared_ptr<DeviceContext> context);

    // Always the same object.
    ConsentInformation& consentInformation() { return *information_; }
    const ConsentInformation& consentInformation() const { return *information_; }

    // The outcome comes later: a form load success, or a failure where no
    // form is available or the profile makes it fail.
    void loadConsentForm();
    // Shows the loaded form over the app; it stays until the user answers,
    // then the dismissed event follows. Without a loaded form only the
    // dismissed event comes, with an error; while a form is on screen a
    // second show does nothing.
    void showConsentForm();

    EventSignal<ConsentFormEvent>& formLoadSucceeded() { return formLoadSucceeded_; }
    EventSignal<ConsentFormEvent>& formLoadFailed() { return formLoadFailed_; }
    EventSignal<ConsentFormEvent>& formDismissed() { return formDismissed_; }

    // The user's answer to the form on screen: yes leaves the status
    // obtained, no leaves it as it was. Returns false when no form is shown.
    bool answerForm(bool consentGiven);

    bool formOnScreen() const { return onScreen_; }
    int formLoads() const { return loads_; }
    int formShows() const { return shows_; }

private:
    std::shared_ptr<DeviceContext> context_;
    std::shared_ptr<ConsentInformation> information_;
    bool formLoaded_ = false;
    bool onScreen_ = false;
    int loads_ = 0;
    int shows_ = 0;
    EventSignal<ConsentFormEvent> formLoadSucceeded_, formLoadFailed_, formDismissed_;
};

}  // namespace clave::platform
