#pragma once

#include <memory>

#include "consent_types.h"
#include "event_signal.h"

namespace clave::platform {

class DeviceContext;

// The user's consent information: one object for the whole run, reached
// through ConsentService::consentInformation().
class ConsentInformation : public std::enable_shared_from_this<ConsentInformation> {
public:
    explicit ConsentInformation(std::shared_ptr<DeviceContext> context);

    // Each request is answered on its own, later, by an update success or
    // an update failure event; the status and the form's availability are
    // those of the last successful update.
    void requestUpdate(const ConsentRequestSettings& settings);
    bool isConsentFormAvailable() const { return formAvailable_; }
    ConsentStatus consentStatus() const { return status_; }

    EventSignal<ConsentUpdateEvent>& updateSucceeded() { return updateSucceeded_; }
    EventSignal<ConsentUpdateFailureEvent>& updateFailed() { return updateFailed_; }

    int updateRequests() const { return requests_; }

private:
    friend class ConsentService;  // the form's answer sets the status
    void setStatus(ConsentStatus status) { status_ = status; }

    std::shared_ptr<DeviceContext> context_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    int requests_ = 0;
    EventSignal<ConsentUpdateEvent> updateSucceeded_;
    EventSignal<ConsentUpdateFailureEvent> updateFailed_;
};

}  // namespace clave::platform
