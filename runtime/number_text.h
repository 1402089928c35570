#pragma once

#include <optional>
#include <string>

namespace clave {

// The shortest decimal text that reads back to the same 64-bit value; whole
// values have no point ("100"), and no exponent is used between 1e-6 and 1e21.
std::string numberText(double value);

// The value as a whole number, when it is one that a double holds exactly
// (at most 2^53 either side of 0); none otherwise.
std::optional<long long> exactWholeNumber(double value);

// A number for a JSON file (nlohmann::json or ordered_json): whole values are
// written without a point, as a person would write them.
template <class Json>
Json numberJson(double value) {
    if (auto whole = exactWholeNumber(value)) return Json(*whole);
    return Json(value);
}

}  // namespace clave
