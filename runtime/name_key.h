#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace clave {

// What containers compare first when looking a child up by name.
inline std::size_t nameKey(std::string_view name) { return std::hash<std::string_view>{}(name); }

// A name with its key worked out once, for names that many objects share.
struct KeyedName {
    explicit KeyedName(std::string name) : text(std::move(name)), key(nameKey(text)) {}
    std::string text;
    std::size_t key;
};

}  // namespace clave
