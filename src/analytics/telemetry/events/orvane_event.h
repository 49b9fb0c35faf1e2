#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analytics/telemetry/hashtable.h"

namespace Quillfen::Services::Orvane {

class IOrvaneUserData {
public:
    virtual ~IOrvaneUserData() = default;

    /// Must hold "id" and "level".
    virtual Hashtable GetUserStats() const = 0;
};

/// Something that happened, which fills a table with its data when a logger asks.
class OrvaneEvent {
public:
    static constexpr int CURRENCY_SOURCE_SIZE = 64;
    static constexpr int CURRENCY_SUBSOURCE_SIZE = 64;
    static constexpr int CURRENCY_ITEM_TYPE_SIZE = 64;
    static constexpr int CURRENCY_ITEM_NAME_SIZE = 64;

    explicit OrvaneEvent(std::string eventName) : eventName(std::move(eventName)) {}
    virtual ~OrvaneEvent() = default;

    /// The facade sets it on every event it sends.
    std::shared_ptr<IOrvaneUserData> userData;

    /// Writes "event" and "user". Throws when the user's statistics lack a required key.
    virtual void AddEventData(Hashtable& data);
    Hashtable GetEventData();

    /// The first `fieldSize` characters as the service counts them, in UTF-16 units. No character is cut in two.
    static std::string FormatString(std::string_view input, int fieldSize);

private:
    std::string eventName;
};

}  // namespace Quillfen::Services::Orvane
