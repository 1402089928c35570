/*
 * Reads the text of device settings into a DeviceProfile and writes the help for them. One table,
 * kKeys, drives it all: apply splits the text into key=value items, finds each key there and calls
 * its setter, while the error messages and usage() print the same entries. The setters work on a
 * copy of the profile, which replaces the real one only once every item has been accepted.
 */
#include "device_profile.h"

#include <array>
#include <charconv>
#include <set>
#include <vector>

namespace clave::platform {

namespace {

constexpr int kDefaultAdErrorCode = 3;  // the network had no ad to give
constexpr int kDefaultUpdateErrorId = 2;
constexpr const char* kUpdateErrorMessage = "The consent information could not be updated";

// Keeps empty parts: "a,,b" gives three parts and an empty text gives one empty part, so the
// result always has a first element. The parts are views into text and must not outlive it.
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

// The whole text must be a number that fits an int: "12" and "-5" pass, while "12x", "+5", " 5"
// and an empty text do not. On "12x" value has already become 12, so callers must not use it after
// a false.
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
    // The 5 is the length of "fail:". "fail:7" gives 7, and "fail:" with nothing after it is
    // refused.
    return value.starts_with("fail:") && parseWhole(value.substr(5), code);
}

bool parseOperation(std::string_view name, AdOperation& operation) {
    // A new AdOperation must be added to this list as well as to operationName before a setting
    // can name it.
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

using P = DeviceProfile;

// One --device key: the values it takes (as the help and the errors show
// them), what it does, and how it sets the profile; set returns false on a
// value it does not take.
struct DeviceKey {
    std::string_view key;
    // Split at '|' to word the error for a bad value. It is text only: the setter does the
    // checking, so the two must be kept in step by hand.
    std::string_view values;
    std::string_view help;
    // A plain function pointer, so the setters below must be lambdas without captures; this also
    // lets the table be constexpr.
    bool (*set)(P& p, std::string_view value);
};

// The value is checked before flag is written, so a refused value leaves the flag alone.
bool setFlag(bool& flag, std::string_view value) {
    if (value != "supported" && value != "unsupported") return false;
    flag = value == "supported";
    return true;
}

// The order here is the order in the help and in the list of known keys. The array size is written
// out, so it must change along with the number of entries.
constexpr std::array<DeviceKey, 10> kKeys{{
    {"ads", "supported|unsupported", "the ad service's support flag",
     [](P& p, std::string_view v) { return setFlag(p.adsSupported, v); }},
    {"network", "supported|unsupported", "whether it supports the ad network",
     [](P& p, std::string_view v) { return setFlag(p.networkSupported, v); }},
    {"services", "available|unavailable|resolvable", "the store-services check",
     [](P& p, std::string_view v) {
         if (v == "available") p.services = P::Services::Available;
         else if (v == "unavailable") p.services = P::Services::Unavailable;
         else if (v == "resolvable") p.services = P::Services::Resolvable;
         else return false;
         return true;
     }},
    {"consent", "not-required|required|obtained|unknown", "the status a consent update reports",
     [](P& p, std::string_view v) {
         if (v == "not-required") p.consent = ConsentStatus::NotRequired;
         else if (v == "required") p.consent = ConsentStatus::Required;
         else if (v == "obtained") p.consent = ConsentStatus::Obtained;
         else if (v == "unknown") p.consent = ConsentStatus::Unknown;
         else return false;
         return true;
     }},
    {"form", "available|unavailable|failing", "a consent form (default: available where consent is required)",
     [](P& p, std::string_view v) {
         if (v == "available") p.form = P::Form::Available;
         else if (v == "unavailable") p.form = P::Form::Unavailable;
         else if (v == "failing") p.form = P::Form::Failing;
         else return false;
         return true;
     }},
    {"update", "ok|fail|fail:ID", "consent information updates",
     [](P& p, std::string_view v) {
         int id = 0;
         // "ok" clears a failure set by an earlier apply; it is not just a value that changes
         // nothing.
         if (v == "ok") p.updateFailure.reset();
         else if (parseFailure(v, kDefaultUpdateErrorId, id)) p.updateFailure = ConsentError{id, kUpdateErrorMessage};
         else return false;
         return true;
     }},
    {"answer", "wait|yes|no", "the user's answer to a shown consent form",
     [](P& p, std::string_view v) {
         if (v == "wait") p.answer = P::Answer::Wait;
         else if (v == "yes") p.answer = P::Answer::Yes;
         else if (v == "no") p.answer = P::Answer::No;
         else return false;
         return true;
     }},
    {"banner", "ok|fail|fail:CODE", "banner loads",
     [](P& p, std::string_view v) {
         int code = 0;
         if (v == "ok") p.bannerFailure.reset();
         else if (parseFailure(v, kDefaultAdErrorCode, code)) p.bannerFailure = code;
         else return false;
         return true;
     }},
    {"interstitial", "ok|fail|fail:CODE|none", "interstitial loads; none: no interstitial is given",
     [](P& p, std::string_view v) {
         int code = 0;
         // "ok" and "none" leave interstitialFailure as it was, since the code only has meaning
         // with Fail.
         if (v == "ok") p.interstitial = P::Interstitial::Ok;
         else if (v == "none") p.interstitial = P::Interstitial::None;
         else if (parseFailure(v, kDefaultAdErrorCode, code)) {
             p.interstitial = P::Interstitial::Fail;
             p.interstitialFailure = code;
         } else return false;
         return true;
     }},
    {"raise", "none|OPERATION[:N]",
     "the N-th call (default 1st) of OPERATION raises an error; OPERATION is setup, initialise, banner, size, "
     "unit, placement, load or show",
     [](P& p, std::string_view v) {
         if (v == "none") {
             p.raise.reset();
             return true;
         }
         auto parts = split(v, ':');
         // The call number starts at 1, so "load" alone means the first load and "load:2" the
         // second.
         P::Raise raise{};
         if (parts.size() > 2 || !parseOperation(parts[0], raise.operation)) return false;
         // DeviceContext counts calls from 1, so a 0 or a negative number could never match and is
         // refused.
         if (parts.size() == 2 && !(parseWhole(parts[1], raise.call) && raise.call >= 1)) return false;
         p.raise = raise;
         return true;
     }},
}};

const DeviceKey* findKey(std::string_view key) {
    for (const DeviceKey& k : kKeys)
        if (k.key == key) return &k;
    return nullptr;
}

// "a|b|c" as "a, b or c".
std::string spokenList(const std::vector<std::string_view>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The last item gets " or " before it, and a single item stands alone with no separator.
        if (i > 0) text += i + 1 == items.size() ? " or " : ", ";
        text += items[i];
    }
    return text;
}

std::string knownKeys() {
    std::string text;
    for (const DeviceKey& k : kKeys) text += (text.empty() ? "" : ", ") + std::string(k.key);
    return text;
}

}  // namespace

// An explicit form setting wins whatever the consent status, so form=failing holds even where
// consent is not required. Without one, Required gives Available and the other three statuses give
// Unavailable.
DeviceProfile::Form DeviceProfile::effectiveForm() const {
    if (form) return *form;
    return consent == ConsentStatus::Required ? Form::Available : Form::Unavailable;
}

bool DeviceProfile::apply(std::string_view settings, std::string& error) {
    // Starting from the current profile lets a second apply add to the first. An error returns
    // before the copy is stored, so in "ads=unsupported,foo=1" the bad key also discards the ads
    // change.
    DeviceProfile result = *this;
    // Holds keys for this call only: a key may not repeat within one text, but a later apply may
    // set it again.
    std::set<std::string_view> seen;
    for (std::string_view item : split(settings, ',')) {
        std::size_t eq = item.find('=');
        // An empty settings text or a trailing comma yields an empty item and fails here. An empty
        // value, as in "ads=", gets past this test and is refused by the setter.
        if (item.empty() || eq == std::string_view::npos || eq == 0) {
            error = "device setting \"" + std::string(item) + "\" is not key=value";
            return false;
        }
        std::string_view key = item.substr(0, eq);
        // Only the first '=' separates, so any further one belongs to the value.
        std::string_view value = item.substr(eq + 1);
        if (!seen.insert(key).second) {
            error = "device setting \"" + std::string(key) + "\" is given twice";
            return false;
        }
        const DeviceKey* known = findKey(key);
        if (!known) {
            error = "unknown device setting \"" + std::string(key) + "\"; known: " + knownKeys();
            return false;
        }
        if (!known->set(result, value)) {
            error = "device setting " + std::string(key) + "=\"" + std::string(value) + "\": expected " +
                    spokenList(split(known->values, '|'));
            return false;
        }
    }
    *this = result;
    return true;
}

std::string DeviceProfile::usage() {
    // A setting too long for the help column puts its help on the next line.
    constexpr std::size_t kHelpColumn = 30;
    std::string text = "device settings (KEY=VALUE,...; the defaults first):\n";
    for (const DeviceKey& k : kKeys) {
        std::string setting = "  " + std::string(k.key) + "=" + std::string(k.values);
        // "  ads=supported|unsupported" is 27 characters and fits. The network line is 31, so it
        // gets a line break. A length of exactly 30 also breaks, as no space would be left before
        // the help.
        if (setting.size() >= kHelpColumn) setting += "\n";
        // Pads with spaces up to the help column. After a line break the padding is 30 spaces on
        // the new line, so the help texts line up either way: ads gets 3 spaces, network a full
        // 30.
        setting.resize(setting.ends_with('\n') ? setting.size() + kHelpColumn : kHelpColumn, ' ');
        text += setting + std::string(k.help) + "\n";
    }
    return text;
}

}  // namespace clave::platform
