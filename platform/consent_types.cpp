/*
 * Gives each consent status the word used for it in the device's state report, with "?" for a
 * value outside the enum.
 */
#include "consent_types.h"

namespace clave::platform {

const char* statusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "unknown";
        case ConsentStatus::Required: return "required";
        case ConsentStatus::NotRequired: return "not required";
        case ConsentStatus::Obtained: return "obtained";
    }
    return "?";
}

}  // namespace clave::platform
