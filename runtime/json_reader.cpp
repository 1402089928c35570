/*
 * Parses JSON text into a tree of limited depth and reads values from it with checks.
 * parseJsonText drives a builder that can stop the parser early. Each JsonNode then links a value
 * to the node it was found in, and a failed check follows those links upward to name the value's
 * path in the error.
 */
#include "json_reader.h"

#include <cmath>
#include <limits>
#include <vector>

namespace clave {

using nlohmann::json;

namespace {

// Builds the tree as nlohmann's own builder does, but stops the parser as soon
// as the nesting goes too deep, before any of the too deep part is built.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // The false turns off the library's own exceptions, so a syntax error makes sax_parse return
    // false and parseJsonText can throw JsonError instead.
    explicit DepthLimitedBuilder(json& result) : json_sax_dom_parser(result, false) {}

    // The depth is tested first; when it fails, the base builder is not called and the false
    // result ends the parse.
    bool start_object(std::size_t size) { return deeper() && json_sax_dom_parser::start_object(size); }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t size) { return deeper() && json_sax_dom_parser::start_array(size); }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }
    bool tooDeep() const { return tooDeep_; }

private:
    bool deeper() {
        // Level 64 passes and level 65 stops. The flag stays set afterwards because no further
        // event arrives.
        tooDeep_ = ++depth_ > kMaxJsonDepth;
        return !tooDeep_;
    }
    int depth_ = 0;
    bool tooDeep_ = false;
};

// JSON pointer escaping of a key.
void appendEscaped(std::string& out, std::string_view key) {
    // One pass over the original characters keeps an added '~' from being escaped again: "a/b~c"
    // becomes "a~1b~0c".
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
}

}  // namespace

json parseJsonText(std::string_view text) {
    json result;
    DepthLimitedBuilder builder(result);
    if (!json::sax_parse(text, &builder)) {
        // Too much nesting and bad syntax both make sax_parse return false, so the flag tells them
        // apart.
        if (builder.tooDeep()) throw JsonError("/: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        throw JsonError("/: not valid JSON");
    }
    return result;
}

std::string JsonNode::path() const {
    std::vector<const JsonNode*> way;
    // Collected from the value upward, then written in reverse. The document itself has no parent
    // and adds no part, so element 2 of "steps" gives "/steps/2".
    for (const JsonNode* n = this; n->parent_ != nullptr; n = n->parent_) way.push_back(n);
    if (way.empty()) return "/";
    std::string out;
    for (auto it = way.rbegin(); it != way.rend(); ++it) {
        out += '/';
        if ((*it)->isElement_) out += std::to_string((*it)->index_);
        else appendEscaped(out, (*it)->key_);
    }
    return out;
}

void JsonNode::fail(const std::string& what) const { throw JsonError(path() + ": " + what); }

void JsonNode::expectObject(std::initializer_list<std::string_view> allowed) const {
    if (!value_.is_object()) fail("expected an object");
    for (auto it = value_.begin(); it != value_.end(); ++it) {
        bool known = false;
        for (auto key : allowed) known = known || key == it.key();
        // A node is made for the unknown member just so that the path in the message ends with its
        // key.
        if (!known) JsonNode(it.value(), this, it.key()).fail("unknown key");
    }
}

JsonNode JsonNode::required(std::string_view key) const {
    if (!value_.is_object()) fail("expected an object");
    auto it = value_.find(key);
    if (it == value_.end()) fail("missing \"" + std::string(key) + "\"");
    // The key is taken from the tree rather than from the caller, whose text may be gone before
    // the node is.
    return JsonNode(it.value(), this, it.key());
}

std::optional<JsonNode> JsonNode::optional(std::string_view key) const {
    if (!value_.is_object()) fail("expected an object");
    auto it = value_.find(key);
    if (it == value_.end()) return std::nullopt;
    return JsonNode(it.value(), this, it.key());
}

std::size_t JsonNode::arraySize() const {
    if (!value_.is_array()) fail("expected an array");
    return value_.size();
}

std::string JsonNode::text() const {
    if (!value_.is_string()) fail("expected a string");
    return value_.get_ref<const std::string&>();
}

long long JsonNode::wholeNumberClamped() const {
    // A number written with a fraction is refused even when it is whole, as 2.0 is.
    if (!value_.is_number_integer()) fail("expected a whole number");
    constexpr auto kMost = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    // Without this, 9223372036854775808 would turn negative on conversion; it becomes
    // 9223372036854775807.
    if (value_.is_number_unsigned() && value_.get<unsigned long long>() > kMost) return std::numeric_limits<long long>::max();
    return value_.get<long long>();
}

long long JsonNode::integer(long long low, long long high) const {
    // A clamped value keeps its sign, so a huge number fails against a smaller `high` instead of
    // slipping in as a negative one.
    long long v = wholeNumberClamped();
    if (v < low || v > high)
        fail(std::to_string(v) + " is out of range " + std::to_string(low) + ".." + std::to_string(high));
    return v;
}

double JsonNode::number() const {
    if (!value_.is_number()) fail("expected a number");
    double v = value_.get<double>();
    if (!std::isfinite(v)) fail("expected a finite number");
    return v;
}

}  // namespace clave
