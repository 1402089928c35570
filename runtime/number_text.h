#pragma once

#include <string>

namespace clave {

// The shortest decimal text that reads back to the same 64-bit value; whole
// values have no point ("100"), and no exponent is used between 1e-6 and 1e21.
std::string numberText(double value);

}  // namespace clave
