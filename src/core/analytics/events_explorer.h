#pragma once

#include "core/analytics/event_type.h"
#include "core/singleton/singleton_asset.h"

namespace Scripts {

/// One bit per analytics provider.
enum class EventTags { Orvane = 1, Attribution = 2, GameStats = 4, Facebook = 8, ProductAnalytics = 16 };
BOOST_DESCRIBE_ENUM(EventTags, Orvane, Attribution, GameStats, Facebook, ProductAnalytics)

/// Reads a name, several names separated by commas, or a number; throws for anything else.
EventTags ParseEventTags(std::string_view text);

/// Which providers receive one type of event.
struct EventDescription {
    EventType name = EventType::install;
    std::vector<EventTags> tags{EventTags::Orvane};
    FIELDS(name, tags)
};

struct EventsSettings {
    std::vector<EventDescription> eventDescriptions;
    FIELDS(eventDescriptions)
};

/// The routing table of analytics events.
class EventsExplorer : public SingletonAsset<EventsExplorer> {
public:
    static constexpr std::string_view AssetPath = "analytics/";

    EventsSettings settings;
    FIELDS(settings)

    /// Throws when a type has two rows.
    void Initialize();
    /// Throws before Initialize, and for a type without a row.
    EventTags GetEventMask(EventType type) const;

private:
    std::map<EventType, EventTags> eventsCache;
};

}  // namespace Scripts
