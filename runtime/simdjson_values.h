/*
 * Adapts simdjson's parsed elements to the set of static functions that the shared JSON reader
 * calls for a value. Scalars come back as none when the type differs, whereas the object and array
 * walks convert directly and need the type checked first. Handles and string views point into the
 * parser's memory, so they last only until that parser parses again or is destroyed.
 */
#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include <simdjson.h>

#include "json_reader.h"

namespace clave {

// The shared reader over simdjson's values, which the movie parser reads
// files with: several times faster than building nlohmann's tree.
template <>
struct JsonValues<simdjson::dom::element> {
    using Handle = simdjson::dom::element;
    using Type = simdjson::dom::element_type;
    static bool isObject(Handle v) { return v.type() == Type::OBJECT; }
    template <class F>
    static void eachMember(Handle v, F&& f) {
        for (auto member : simdjson::dom::object(v)) f(member.key, member.value);
    }
    // A linear search in file order: of duplicate keys the first is found, though eachMember
    // passes on both.
    static std::optional<Handle> find(Handle v, std::string_view key) {
        for (auto member : simdjson::dom::object(v))
            if (member.key == key) return member.value;
        return std::nullopt;
    }
    static bool isArray(Handle v) { return v.type() == Type::ARRAY; }
    static std::size_t size(Handle v) { return simdjson::dom::array(v).size(); }
    template <class F>
    static void eachElement(Handle v, F&& f) {
        for (Handle e : simdjson::dom::array(v)) f(e);
    }
    static std::optional<std::string_view> string(Handle v) {
        if (v.type() != Type::STRING) return std::nullopt;
        return std::string_view(v);
    }
    static std::optional<bool> boolean(Handle v) {
        if (v.type() != Type::BOOL) return std::nullopt;
        return bool(v);
    }
    // Goes by how the number is written: 3 is whole, but 3.0 is parsed as a double and gives none.
    static std::optional<long long> wholeNumber(Handle v) {
        if (v.type() == Type::INT64) return static_cast<long long>(std::int64_t(v));
        if (v.type() != Type::UINT64) return std::nullopt;
        constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
        auto u = std::uint64_t(v);
        // Too large a value is clamped rather than refused, so it still counts as whole and a
        // range check can reject it: 9223372036854775808 becomes 9223372036854775807.
        return u > kMost ? std::numeric_limits<long long>::max() : static_cast<long long>(u);
    }
    static std::optional<double> number(Handle v) {
        switch (v.type()) {
            case Type::INT64: return static_cast<double>(std::int64_t(v));
            case Type::UINT64: return static_cast<double>(std::uint64_t(v));
            case Type::DOUBLE: return double(v);
            default: return std::nullopt;
        }
    }
};

}  // namespace clave
