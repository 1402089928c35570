#pragma once

#include <optional>
#include <string>

namespace clave::platform {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
const char* statusName(ConsentStatus status);

// The settings of a consent information update.
struct ConsentRequestSettings {
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
    int id = 0;
    std::string message;
    bool operator==(const ConsentError&) const = default;
};

struct ConsentUpdateEvent {};
struct ConsentUpdateFailureEvent {
    ConsentError error;
};
// Form loaded, form load failed, form dismissed; error is set on failures.
struct ConsentFormEvent {
    std::optional<ConsentError> error;
};

}  // namespace clave::platform
