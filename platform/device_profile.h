#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ad_types.h"
#include "consent_types.h"

namespace clave::platform {

// How the simulated device behaves for one run. The defaults are a device
// with ads supported, store services available and consent not required.
struct DeviceProfile {
    enum class Services { Available, Unavailable, Resolvable };
    enum class Form { Available, Unavailable, Failing };
    enum class Answer { Wait, Yes, No };
    enum class Interstitial { Ok, Fail, None };

    bool adsSupported = true;
    bool networkSupported = true;
    Services services = Services::Available;
    // The status that a successful consent update reports.
    ConsentStatus consent = ConsentStatus::NotRequired;
    // Unset: a form is available exactly when consent is required.
    std::optional<Form> form;
    // Set: every consent update fails with this error.
    std::optional<ConsentError> updateFailure;
    // What the user answers when a consent form is shown; Wait leaves it on
    // screen until the driver answers it.
    Answer answer = Answer::Wait;
    // Set: every banner load fails with this code.
    std::optional<int> bannerFailure;
    Interstitial interstitial = Interstitial::Ok;
    int interstitialFailure = 0;  // the code when interstitial is Fail
    // Set: the n-th call (from 1) of that operation raises an AdServiceError.
    struct Raise {
        AdOperation operation;
        int call = 1;
        bool operator==(const Raise&) const = default;
    };
    std::optional<Raise> raise;

    Form effectiveForm() const;
    bool operator==(const DeviceProfile&) const = default;

    // Applies "key=value,key=value" settings; on a bad setting returns false
    // with the error set and leaves the profile as it was.
    bool apply(std::string_view settings, std::string& error);
    // Every key with its values and what it does, one a line, for the
    // program's help.
    static std::string usage();
};

}  // namespace clave::platform
