#include "device_profile.h"

#include <charconv>
#include <set>
#include <vector>

namespace clave::platform {

namespace {

constexpr int kDefaultAdErrorCode = 3;  // the network had no ad to give
constexpr int kDefaultUpdateErrorId = 2;
constexpr const char* kUpdateErrorMessage = "The consent information could not be updated";

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool parseWhole(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
}

// "fail" or "fail:<code>": the code, or the default one.
bool parseFailure(std::string_view value, int fallback, int& code) {
    if (value == "fail") {
        code = fallback;
        return true;
    }
    return value.starts_with("fail:") && parseWhole(value.substr(5), code);
}

bool parseOperation(std::string_view name, AdOperation& operation) {
    for (auto op : {AdOperation::SetUp, AdOperation::Initialise, AdOperation::CreateBanner, AdOperation::BannerSize,
                    AdOperation::BannerUnit, AdOperation::BannerPlacement, AdOperation::BannerLoad,
                    AdOperation::BannerShow}) {
        if (name == operationName(op)) {
            operation = op;
            return true;
        }
    }
    return false;
}

// Sets one key on the profile; returns the accepted values when the value is bad.
std::string applyOne(DeviceProfile& p, std::string_view key, std::string_view value, bool& knownKey) {
    knownKey = true;
    using P = DeviceProfile;
    if (key == "ads") {
        if (value == "supported") p.adsSupported = true;
        else if (value == "unsupported") p.adsSupported = false;
        else return "supported or unsupported";
    } else if (key == "network") {
        if (value == "supported") p.networkSupported = true;
        else if (value == "unsupported") p.networkSupported = false;
        else return "supported or unsupported";
    } else if (key == "services") {
        if (value == "available") p.services = P::Services::Available;
        else if (value == "unavailable") p.services = P::Services::Unavailable;
        else if (value == "resolvable") p.services = P::Services::Resolvable;
        else return "available, unavailable or resolvable";
    } else if (key == "consent") {
        if (value == "not-required") p.consent = ConsentStatus::NotRequired;
        else if (value == "required") p.consent = ConsentStatus::Required;
        else if (value == "obtained") p.consent = ConsentStatus::Obtained;
        else if (value == "unknown") p.consent = ConsentStatus::Unknown;
        else return "not-required, required, obtained or unknown";
    } else if (key == "form") {
        if (value == "available") p.form = P::Form::Available;
        else if (value == "unavailable") p.form = P::Form::Unavailable;
        else if (value == "failing") p.form = P::Form::Failing;
        else return "available, unavailable or failing";
    } else if (key == "update") {
        int id = 0;
        if (value == "ok") p.updateFailure.reset();
        else if (parseFailure(value, kDefaultUpdateErrorId, id)) p.updateFailure = ConsentError{id, kUpdateErrorMessage};
        else return "ok, fail or fail:<id>";
    } else if (key == "answer") {
        if (value == "wait") p.answer = P::Answer::Wait;
        else if (value == "yes") p.answer = P::Answer::Yes;
        else if (value == "no") p.answer = P::Answer::No;
        else return "yes, no or wait";
    } else if (key == "banner") {
        int code = 0;
        if (value == "ok") p.bannerFailure.reset();
        else if (parseFailure(value, kDefaultAdErrorCode, code)) p.bannerFailure = code;
        else return "ok, fail or fail:<code>";
    } else if (key == "interstitial") {
        int code = 0;
        if (value == "ok") p.interstitial = P::Interstitial::Ok;
        else if (value == "none") p.interstitial = P::Interstitial::None;
        else if (parseFailure(value, kDefaultAdErrorCode, code)) {
            p.interstitial = P::Interstitial::Fail;
            p.interstitialFailure = code;
        } else return "ok, none, fail or fail:<code>";
    } else if (key == "raise") {
        auto parts = split(value, ':');
        DeviceProfile::Raise raise{};
        int call = 1;
        if (value == "none") p.raise.reset();
        else if (parts.size() <= 2 && parseOperation(parts[0], raise.operation) &&
                 (parts.size() == 1 || (parseWhole(parts[1], call) && call >= 1))) {
            raise.call = call;
            p.raise = raise;
        } else return "none, or one of setup, initialise, banner, size, unit, placement, load, show, "
                      "each optionally followed by :<n> for its n-th call";
    } else {
        knownKey = false;
    }
    return "";
}

}  // namespace

DeviceProfile::Form DeviceProfile::effectiveForm() const {
    if (form) return *form;
    return consent == ConsentStatus::Required ? Form::Available : Form::Unavailable;
}

bool DeviceProfile::apply(std::string_view settings, std::string& error) {
    DeviceProfile result = *this;
    std::set<std::string_view> seen;
    for (std::string_view item : split(settings, ',')) {
        std::size_t eq = item.find('=');
        if (item.empty() || eq == std::string_view::npos || eq == 0) {
            error = "device setting \"" + std::string(item) + "\" is not key=value";
            return false;
        }
        std::string_view key = item.substr(0, eq);
        std::string_view value = item.substr(eq + 1);
        if (!seen.insert(key).second) {
            error = "device setting \"" + std::string(key) + "\" is given twice";
            return false;
        }
        bool knownKey = false;
        std::string accepted = applyOne(result, key, value, knownKey);
        if (!knownKey) {
            error = "unknown device setting \"" + std::string(key) +
                    "\"; known: ads, network, services, consent, form, update, answer, banner, interstitial, raise";
            return false;
        }
        if (!accepted.empty()) {
            error = "device setting " + std::string(key) + "=\"" + std::string(value) + "\": expected " + accepted;
            return false;
        }
    }
    *this = result;
    return true;
}

const char* DeviceProfile::usage() {
    return "  device settings (KEY=VALUE,...; the defaults first):\n"
           "    ads=supported|unsupported          the ad service's support flag\n"
           "    network=supported|unsupported      whether it supports the ad network\n"
           "    services=available|unavailable|resolvable   the store-services check\n"
           "    consent=not-required|required|obtained|unknown   the status an update reports\n"
           "    form=available|unavailable|failing a consent form (default: available where consent is required)\n"
           "    update=ok|fail|fail:ID             consent information updates\n"
           "    answer=wait|yes|no                 the user's answer to a shown consent form\n"
           "    banner=ok|fail|fail:CODE           banner loads\n"
           "    interstitial=ok|fail|fail:CODE|none   interstitial loads; none: no interstitial is given\n"
           "    raise=none|OPERATION[:N]           the N-th call (default 1st) of setup, initialise, banner,\n"
           "                                       size, unit, placement, load or show raises an error\n";
}

}  // namespace clave::platform
