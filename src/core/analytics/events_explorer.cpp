/*
 * Turns the routing rows into one bit mask for each event type and reads provider tags into the
 * same kind of mask. Initialize builds the cache that GetEventMask reads, so it has to run first.
 */
#include "core/analytics/events_explorer.h"

#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <charconv>

namespace Scripts {

REGISTER_CLASS(EventsExplorer);

EventTags ParseEventTags(std::string_view text) {
    int bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits);
    // A number counts only if it fills the whole text. "12" is taken as it is, while "GameStats,
    // Facebook" goes on to the names and gives 4 | 8, also 12.
    if (error == std::errc() && end == text.data() + text.size()) return static_cast<EventTags>(bits);

    std::vector<std::string> names;
    for (const auto& name : boost::split(names, text, [](char letter) { return letter == ','; })) {
        const auto tag = ParseEnum<EventTags>(boost::trim_copy(name));
        if (!tag) throw std::invalid_argument(fmt::format("\"{}\" names no analytics provider", text));
        bits |= static_cast<int>(*tag);
    }
    return static_cast<EventTags>(bits);
}

void EventsExplorer::Initialize() {
    // Without this a second call would find its own earlier rows and report them as duplicates.
    eventsCache.clear();
    for (const auto& row : settings.eventDescriptions) {
        int mask = 0;
        for (const auto tag : row.tags) mask |= static_cast<int>(tag);
        if (!eventsCache.emplace(row.name, static_cast<EventTags>(mask)).second) {
            throw std::logic_error(fmt::format("The event {} is routed twice", EnumName(row.name)));
        }
    }
}

EventTags EventsExplorer::GetEventMask(EventType type) const {
    const auto row = eventsCache.find(type);
    if (row == eventsCache.end()) throw std::logic_error(fmt::format("The event {} has no route", EnumName(type)));
    return row->second;
}

}  // namespace Scripts
