/*
 * Turns doubles into text and into whole numbers without losing any of their value.
 */
#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace clave {

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also for -0
    std::array<char, 400> buffer{};
    double magnitude = std::fabs(value);
    // So 1e-6 gives "0.000001", while 1e21 gives "1e+21".
    auto format = (magnitude >= 1e-6 && magnitude < 1e21) ? std::chars_format::fixed : std::chars_format::scientific;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    return std::string(buffer.data(), result.ptr);
}

std::optional<long long> exactWholeNumber(double value) {
    constexpr double kExactLimit = 9007199254740992.0;  // 2^53
    // Written as a negated <= so that NaN is refused as well; the range check must come before the
    // cast, which is undefined for values a long long cannot hold.
    if (!(std::fabs(value) <= kExactLimit) || std::trunc(value) != value) return std::nullopt;
    return static_cast<long long>(value);
}

}  // namespace clave
