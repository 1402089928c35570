#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace clave {

// What containers compare first when looking a child up by name.
inline std::size_t nameKey(std::string_view name) { return std::hash<std::string_view>{}(name); }

}  // namespace clave
