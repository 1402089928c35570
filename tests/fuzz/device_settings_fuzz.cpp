// The --device settings: the input's first line is applied to a default
// profile (as a first --device option), the rest on top of it (a second).
// A refusal says why and leaves the profile exactly as it was; accepted
// settings, applied again, change nothing more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/device_profile.h"

using clave::platform::DeviceProfile;

namespace {
void applyAndCheck(DeviceProfile& profile, std::string_view settings) {
    const DeviceProfile before = profile;
    std::string error;
    if (!profile.apply(settings, error)) {
        FUZZ_CHECK(profile == before);
        FUZZ_CHECK(!error.empty());
        return;
    }
    FUZZ_CHECK(!profile.raise || profile.raise->call >= 1);
    DeviceProfile again = profile;
    FUZZ_CHECK(again.apply(settings, error));
    FUZZ_CHECK(again == profile);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t newline = input.find('\n');
    DeviceProfile profile;
    applyAndCheck(profile, input.substr(0, newline));
    if (newline != std::string_view::npos) applyAndCheck(profile, input.substr(newline + 1));
    return 0;
}
