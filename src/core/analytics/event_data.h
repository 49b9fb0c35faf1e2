#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace Scripts {

/// The value of one analytics parameter: nothing, a text, a whole number, a decimal number or a UTC date.
struct EventValue {
    EventValue() = default;
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(const char* text) : value(std::string(text)) {}
    EventValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    EventValue(double number) : value(number) {}
    EventValue(std::chrono::sys_days date) : value(date) {}

    bool IsMissing() const { return std::holds_alternative<std::monostate>(value); }
    /// A missing value is the empty text, and a date is "2031-04-09".
    std::string ToString() const;
    bool operator==(const EventValue&) const = default;

    std::variant<std::monostate, std::string, std::int64_t, double, std::chrono::sys_days> value;
};

/// An event's parameters, in the order they were added.
class EventData {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventData() = default;
    EventData(std::initializer_list<Entry> parameters);

    /// Throws when the key is there already.
    void Add(std::string key, EventValue value);
    const EventValue* Find(std::string_view key) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
};

}  // namespace Scripts
