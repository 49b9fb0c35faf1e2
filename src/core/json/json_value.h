#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Scripts {

/// Text that is not JSON, or JSON of the wrong shape. The message starts with the path of the member at fault.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A read-only place in a parsed JSON document, which it keeps alive. Cheap to copy; null by default. Asking for
/// something the value is not throws JsonError.
class JsonValue {
public:
    JsonValue();
    static JsonValue Parse(std::string_view text);

    bool IsNull() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool ToBool() const;
    std::int64_t ToInteger(std::int64_t lowest = INT64_MIN, std::int64_t highest = INT64_MAX) const;
    double ToNumber() const;
    /// A text without its quotes, a number or flag as written, and nothing for null.
    std::string ToString() const;

    std::vector<JsonValue> Items() const;
    /// In the order of the JSON text.
    std::vector<std::pair<std::string, JsonValue>> Members() const;
    /// Ignores case.
    std::optional<JsonValue> Find(std::string_view name) const;

    /// Compact JSON text.
    std::string Dump() const;
    /// Such as "pets[2].level"; empty for a document's root.
    const std::string& Path() const { return path; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonValue(std::shared_ptr<const nlohmann::ordered_json> node, std::string path);
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    std::shared_ptr<const nlohmann::ordered_json> node;
    std::string path;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Scripts
