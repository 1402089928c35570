#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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

// How the reader looks at the values of one JSON library. Each specialisation
// gives: Handle; isObject, eachMember(f(key, Handle)), find; isArray, size,
// eachElement(f(Handle)); string; boolean; wholeNumber (clamped to long long); number.
template <class Value>
struct JsonValues;

template <>
struct JsonValues<nlohmann::json> {
    using Handle = const nlohmann::json*;
    static bool isObject(Handle v) { return v->is_object(); }
    template <class F>
    static void eachMember(Handle v, F&& f) {
        for (auto it = v->begin(); it != v->end(); ++it) f(std::string_view(it.key()), &it.value());
    }
    static std::optional<Handle> find(Handle v, std::string_view key) {
        auto it = v->find(key);
        if (it == v->end()) return std::nullopt;
        return &it.value();
    }
    static bool isArray(Handle v) { return v->is_array(); }
    static std::size_t size(Handle v) { return v->size(); }
    template <class F>
    static void eachElement(Handle v, F&& f) {
        for (const auto& e : *v) f(&e);
    }
    static std::optional<std::string_view> string(Handle v) {
        if (!v->is_string()) return std::nullopt;
        return v->get_ref<const std::string&>();
    }
    static std::optional<bool> boolean(Handle v) {
        if (!v->is_boolean()) return std::nullopt;
        return v->get<bool>();
    }
    static std::optional<long long> wholeNumber(Handle v) {
        if (!v->is_number_integer()) return std::nullopt;
        constexpr auto kMost = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
        if (v->is_number_unsigned() && v->get<unsigned long long>() > kMost) return std::numeric_limits<long long>::max();
        return v->get<long long>();
    }
    static std::optional<double> number(Handle v) {
        if (!v->is_number()) return std::nullopt;
        return v->get<double>();
    }
};

// One value of a parsed document and the way down to it, so a complaint can
// name its JSON path ("/symbols/root/steps"). The path is only spelled out
// for a complaint; a node lives no longer than the node it came from.
template <class Value>
class BasicJsonNode {
public:
    using Values = JsonValues<Value>;
    using Handle = typename Values::Handle;

    explicit BasicJsonNode(Handle value) : value_(value) {}
    // A copy takes only the members its original kept: nodes are returned by
    // value for every lookup, and most keep none or a few.
    BasicJsonNode(const BasicJsonNode& other)
        : value_(other.value_), parent_(other.parent_), key_(other.key_), index_(other.index_),
          isElement_(other.isElement_), kept_(other.kept_), next_(other.next_), membersKept_(other.membersKept_) {
        std::copy_n(other.members_, kept_, members_);
    }
    BasicJsonNode& operator=(const BasicJsonNode& other) {
        if (this == &other) return *this;
        value_ = other.value_;
        parent_ = other.parent_;
        key_ = other.key_;
        index_ = other.index_;
        isElement_ = other.isElement_;
        kept_ = other.kept_;
        next_ = other.next_;
        membersKept_ = other.membersKept_;
        std::copy_n(other.members_, kept_, members_);
        return *this;
    }

    Handle handle() const { return value_; }
    // The key this value has in its object; empty for an array element or the document.
    std::string_view key() const { return key_; }
    // The JSON pointer of the value, "/" for the document itself.
    std::string path() const {
        std::vector<const BasicJsonNode*> way;
        for (const BasicJsonNode* n = this; n->parent_ != nullptr; n = n->parent_) way.push_back(n);
        if (way.empty()) return "/";
        std::string out;
        for (auto it = way.rbegin(); it != way.rend(); ++it) {
            out += '/';
            if ((*it)->isElement_) {
                out += std::to_string((*it)->index_);
                continue;
            }
            for (char c : (*it)->key_) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        }
        return out;
    }
    // Throws JsonError "<path>: <what>".
    [[noreturn]] void fail(const std::string& what) const { throw JsonError(path() + ": " + what); }

    bool isObject() const { return Values::isObject(value_); }
    // An object whose keys are all in `allowed`, each once. The node keeps its
    // members, so looking them up after costs no walk over the object.
    void expectObject(std::initializer_list<std::string_view> allowed) const {
        if (!isObject()) fail("expected an object");
        kept_ = 0;
        next_ = 0;
        std::size_t count = 0;
        unsigned long long seen = 0;  // bit i: allowed key i was there
        const std::size_t n = allowed.size();
        std::size_t from = 0;  // files mostly hold keys in the allowed order: start after the last one
        Values::eachMember(value_, [&](std::string_view key, Handle value) {
            ++count;
            std::size_t i = n;
            for (std::size_t tried = 0, at = from; tried < n; ++tried, at = at + 1 == n ? 0 : at + 1)
                if (sameKey(allowed.begin()[at], key)) {
                    i = at;
                    break;
                }
            if (i == n) BasicJsonNode(value, this, key).fail("unknown key");
            from = i + 1 == n ? 0 : i + 1;
            if (i < 64 && (seen >> i & 1) != 0) BasicJsonNode(value, this, key).fail("duplicate key");
            if (i < 64) seen |= 1ull << i;
            if (kept_ < kMaxKept) members_[kept_++] = {key, value};
        });
        membersKept_ = count == kept_;
    }
    // Every member in order (repeated keys are the caller's to refuse).
    template <class F>
    void eachMember(F&& f) const {
        if (!isObject()) fail("expected an object");
        Values::eachMember(value_, [&](std::string_view key, Handle value) { f(BasicJsonNode(value, this, key)); });
    }
    // The value under `key`, which the object must have ("missing \"key\"").
    BasicJsonNode required(std::string_view key) const {
        auto found = optional(key);
        if (!found) fail("missing \"" + std::string(key) + "\"");
        return *found;
    }
    // The value under `key`, if the object has one.
    std::optional<BasicJsonNode> optional(std::string_view key) const {
        if (membersKept_) {
            // Readers mostly ask for keys in the order files hold them, so the
            // search starts after the last key found.
            for (std::size_t n = 0, i = next_; n < kept_; ++n, i = i + 1 == kept_ ? 0 : i + 1)
                if (sameKey(members_[i].key, key)) {
                    next_ = i + 1 == kept_ ? 0 : i + 1;
                    return BasicJsonNode(members_[i].value, this, members_[i].key);
                }
            return std::nullopt;
        }
        if (!isObject()) fail("expected an object");
        auto found = Values::find(value_, key);
        if (!found) return std::nullopt;
        return BasicJsonNode(*found, this, key);
    }

    bool isArray() const { return Values::isArray(value_); }
    // An array's size ("expected an array"), and its elements in order.
    std::size_t arraySize() const {
        if (!Values::isArray(value_)) fail("expected an array");
        return Values::size(value_);
    }
    template <class F>
    void eachElement(F&& f) const {
        if (!Values::isArray(value_)) fail("expected an array");
        std::size_t i = 0;
        Values::eachElement(value_, [&](Handle e) { f(BasicJsonNode(e, this, i++)); });
    }

    bool boolean() const {  // "expected true or false"
        auto b = Values::boolean(value_);
        if (!b) fail("expected true or false");
        return *b;
    }
    bool isString() const { return Values::string(value_).has_value(); }
    std::string text() const { return std::string(textView()); }  // "expected a string"
    // The string without a copy; it lives as long as the document.
    std::string_view textView() const {
        auto s = Values::string(value_);
        if (!s) fail("expected a string");
        return *s;
    }
    // Any whole number ("expected a whole number"), clamped to the range of long long.
    long long wholeNumberClamped() const {
        auto v = Values::wholeNumber(value_);
        if (!v) fail("expected a whole number");
        return *v;
    }
    // A whole number in low..high: "expected a whole number", "<v> is out of range <low>..<high>".
    long long integer(long long low, long long high) const {
        long long v = wholeNumberClamped();
        if (v < low || v > high)
            fail(std::to_string(v) + " is out of range " + std::to_string(low) + ".." + std::to_string(high));
        return v;
    }
    bool isNumber() const { return Values::number(value_).has_value(); }
    double number() const {  // "expected a number", "expected a finite number"
        auto v = Values::number(value_);
        if (!v) fail("expected a number");
        if (!std::isfinite(*v)) fail("expected a finite number");
        return *v;
    }

private:
    // A plain loop beats a call to memcmp on keys this short.
    static bool sameKey(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    BasicJsonNode(Handle value, const BasicJsonNode* parent, std::string_view key)
        : value_(value), parent_(parent), key_(key) {}
    BasicJsonNode(Handle value, const BasicJsonNode* parent, std::size_t index)
        : value_(value), parent_(parent), index_(index), isElement_(true) {}

    Handle value_;
    const BasicJsonNode* parent_ = nullptr;
    std::string_view key_;   // in the parent object
    std::size_t index_ = 0;  // in the parent array
    bool isElement_ = false;
    // The members that expectObject saw, when they were few enough to keep.
    // Left uninitialised: a node is made for every value read, and most are not objects.
    struct Member {
        std::string_view key;
        Handle value;
    };
    static_assert(std::is_trivially_copyable_v<Member> && std::is_trivially_destructible_v<Member>);
    static constexpr std::size_t kMaxKept = 12;
    union {
        mutable Member members_[kMaxKept];  // the first kept_ of them
    };
    mutable std::size_t kept_ = 0;
    mutable std::size_t next_ = 0;  // where the next lookup starts
    mutable bool membersKept_ = false;
};

// The reader over nlohmann's values, as classes get them from a symbol's data.
using JsonNode = BasicJsonNode<nlohmann::json>;

}  // namespace clave
