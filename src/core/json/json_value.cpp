/*
 * Parses JSON text into one shared, immutable document and hands out values that point into it.
 * Parse runs a callback that tracks the current member, so that a syntax error can name its place.
 * Items, Members and Find then derive child values and extend the path as they descend. The
 * conversions check the type first and report a mismatch through Fail, which ends in a JsonError
 * carrying that path.
 */
#include "core/json/json_value.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Scripts {
namespace {

using Document = nlohmann::ordered_json;

// Reading and writing recurse, so a hostile reply must not choose how deep.
constexpr int kDeepestNesting = 64;

std::string MemberPath(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : fmt::format("{}.{}", parent, name);
}

[[noreturn]] void ThrowAt(std::string_view path, std::string_view problem) {
    throw JsonError(path.empty() ? std::string(problem) : fmt::format("{}: {}", path, problem));
}

/// Follows the parser through the text, so that its complaints can name a member.
class ParserTrail {
public:
    // The depth counts the containers open around the event, so a key of the root object has depth
    // 1 and fills slot 0. An array takes up a slot with an empty name: in {"a":[{"b":1}]} the key
    // b comes at depth 3, the slots hold a, nothing and b, and Path joins them as a.b. Returning
    // true keeps the parsed value.
    bool Follow(int depth, Document::parse_event_t event, const Document& parsed) {
        if (depth > kDeepestNesting) ThrowAt(Path(), "nested too deeply");
        if (event == Document::parse_event_t::key) {
            keys.resize(depth);
            keys.back() = parsed.get<std::string>();
        } else if (event == Document::parse_event_t::object_end) {
            keys.resize(depth);
        }
        return true;
    }

    std::string Path() const {
        std::string path;
        for (const auto& key : keys) {
            if (!key.empty()) path = MemberPath(path, key);
        }
        return path;
    }

private:
    std::vector<std::string> keys;
};

}  // namespace

JsonValue::JsonValue() {
    // One null document is shared by default values, so that node can be dereferenced without a
    // check.
    static const auto null = std::make_shared<const Document>();
    node = null;
}

JsonValue::JsonValue(std::shared_ptr<const Document> node, std::string path)
    : node(std::move(node)), path(std::move(path)) {}

JsonValue JsonValue::Parse(std::string_view text) {
    ParserTrail trail;
    const auto follow = [&](int depth, auto event, Document& parsed) { return trail.Follow(depth, event, parsed); };
    // The parser's own messages quote the text, which may hold a token.
    try {
        return {std::make_shared<const Document>(Document::parse(text, follow)), ""};
    } catch (const Document::parse_error& error) {
        ThrowAt(trail.Path(), fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const Document::out_of_range&) {
        ThrowAt(trail.Path(), "number out of range");
    }
}

bool JsonValue::IsNull() const { return node->is_null(); }
bool JsonValue::IsString() const { return node->is_string(); }
bool JsonValue::IsArray() const { return node->is_array(); }
bool JsonValue::IsObject() const { return node->is_object(); }

bool JsonValue::ToBool() const {
    if (!node->is_boolean()) FailExpecting("true or false");
    return node->get<bool>();
}

std::int64_t JsonValue::ToInteger(std::int64_t lowest, std::int64_t highest) const {
    const double number = ToNumber();
    if (number != std::trunc(number)) Fail("expected a whole number");
    // Checked before the conversion, as turning a double beyond the range of int64 into an integer
    // is undefined. 3.0 passes as 3; 9223372036854775808 is held as unsigned, exceeds INT64_MAX
    // and fails.
    const bool fits = node->is_number_unsigned() ? node->get<std::uint64_t>() <= INT64_MAX
                                                 : node->is_number_integer() || std::abs(number) < 0x1p63;
    const auto value = fits ? node->get<std::int64_t>() : 0;
    if (!fits || value < lowest || value > highest) Fail("number out of range");
    return value;
}

double JsonValue::ToNumber() const {
    if (!node->is_number()) FailExpecting("a number");
    return node->get<double>();
}

std::string JsonValue::ToString() const {
    if (node->is_structured()) FailExpecting("a text");
    // Without this, Dump would turn a null into the text "null".
    if (IsNull()) return {};
    return IsString() ? node->get<std::string>() : Dump();
}

std::vector<JsonValue> JsonValue::Items() const {
    if (!IsArray()) FailExpecting("a list");
    std::vector<JsonValue> items;
    items.reserve(node->size());
    // The aliasing shared_ptr points at the item but owns the whole document. The index is read
    // before the push, so the first item of pets becomes pets[0].
    for (const auto& item : *node) items.push_back(JsonValue({node, &item}, fmt::format("{}[{}]", path, items.size())));
    return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    if (!IsObject()) FailExpecting("an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    members.reserve(node->size());
    for (const auto& [name, value] : node->get_ref<const Document::object_t&>()) {
        members.emplace_back(name, JsonValue({node, &value}, MemberPath(path, name)));
    }
    return members;
}

// The first match in text order wins when names differ in case alone. A member that is null is
// still found and comes back as a null value; nullopt means there is no such member.
std::optional<JsonValue> JsonValue::Find(std::string_view name) const {
    for (auto& [key, value] : Members()) {
        if (EqualsIgnoringCase(key, name)) return std::move(value);
    }
    return std::nullopt;
}

std::string JsonValue::Dump() const { return node->dump(); }

void JsonValue::Fail(std::string_view problem) const { ThrowAt(path, problem); }

void JsonValue::FailExpecting(std::string_view expected) const {
    Fail(fmt::format("expected {}, found {}", expected, node->type_name()));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The bytes are taken as unsigned because tolower is undefined for a negative char other than
    // EOF.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace Scripts
