/*
 * Holds an event's parameters as typed values and turns them into text on request. The list keeps
 * insertion order, and Add guards the uniqueness of keys by searching it first.
 */
#include "core/analytics/event_data.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Scripts {
namespace {

// The two exact overloads win over the generic one, which is left with texts and numbers.
struct EventValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::chrono::sys_days day) const {
        const std::chrono::year_month_day date(day);
        return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

std::string EventValue::ToString() const { return std::visit(EventValueText{}, value); }

EventData::EventData(std::initializer_list<Entry> parameters) {
    // Goes through Add, so a key repeated in the braces throws as well.
    for (const auto& [key, value] : parameters) Add(key, value);
}

void EventData::Add(std::string key, EventValue value) {
    if (Find(key)) throw std::invalid_argument(fmt::format("The event already has a parameter \"{}\"", key));
    entries.emplace_back(std::move(key), std::move(value));
}

const EventValue* EventData::Find(std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    return entry == entries.end() ? nullptr : &entry->second;
}

}  // namespace Scripts
