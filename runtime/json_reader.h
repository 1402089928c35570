#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace clave {

// A JSON value that a reader refused; the message starts with its JSON path.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How deep objects and arrays may nest in a file we read: far more than any
// of ours needs, and little enough that no walk over the tree runs out of stack.
inline constexpr int kMaxJsonDepth = 64;

// Parses JSON text, refusing text that is not JSON ("/: not valid JSON") or
// that nests deeper than kMaxJsonDepth, as soon as it gets there.
nlohmann::json parseJsonText(std::string_view text);

// One value of a parsed document and the way down to it, so a complaint can
// name its JSON path ("/symbols/root/steps"). The path is only spelled out
// for a complaint; a node lives no longer than the node it came from.
class JsonNode {
public:
    explicit JsonNode(const nlohmann::json& value) : value_(value) {}

    const nlohmann::json& value() const { return value_; }
    // The JSON pointer of the value, "/" for the document itself.
    std::string path() const;
    // Throws JsonError "<path>: <what>".
    [[noreturn]] void fail(const std::string& what) const;

    // An object whose keys are all in `allowed`.
    void expectObject(std::initializer_list<std::string_view> allowed) const;
    bool has(std::string_view key) const { return value_.is_object() && value_.contains(key); }
    // The value under `key`, which the object must have ("missing \"key\"").
    JsonNode required(std::string_view key) const;
    // The value under `key`, if the object has one.
    std::optional<JsonNode> optional(std::string_view key) const;

    // An array's size ("expected an array"), and its elements.
    std::size_t arraySize() const;
    JsonNode element(std::size_t index) const { return JsonNode(value_[index], this, index); }
    template <class F>
    void eachElement(F&& f) const {
        for (std::size_t i = 0, n = arraySize(); i < n; ++i) f(element(i));
    }

    std::string text() const;  // "expected a string"
    // A whole number in low..high: "expected a whole number", "<v> is out of range <low>..<high>".
    long long integer(long long low, long long high) const;
    // Any whole number, clamped to the range of long long.
    bool isWholeNumber() const { return value_.is_number_integer(); }
    long long wholeNumberClamped() const;
    double number() const;  // "expected a number", "expected a finite number"

private:
    JsonNode(const nlohmann::json& value, const JsonNode* parent, std::string_view key)
        : value_(value), parent_(parent), key_(key) {}
    JsonNode(const nlohmann::json& value, const JsonNode* parent, std::size_t index)
        : value_(value), parent_(parent), index_(index), isElement_(true) {}

    const nlohmann::json& value_;
    const JsonNode* parent_ = nullptr;
    std::string_view key_;  // in the parent object
    std::size_t index_ = 0;  // in the parent array
    bool isElement_ = false;
};

}  // namespace clave
