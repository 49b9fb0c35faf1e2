/*
 * Builds an event's table: GetEventData starts an empty object and hands it to AddEventData, which
 * derived events extend.
 */
#include "analytics/telemetry/events/orvane_event.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Quillfen::Services::Orvane {

void OrvaneEvent::AddEventData(Hashtable& data) {
    data["event"] = eventName;
    auto stats = userData ? userData->GetUserStats() : Hashtable::object();
    for (const std::string key : {"id", "level"}) {
        // Without user data the stats are an empty object, so this throws as well.
        if (!HasValue(stats, key)) throw std::invalid_argument("User stats are missing required key: " + key);
    }
    data["user"] = std::move(stats);
}

Hashtable OrvaneEvent::GetEventData() {
    auto data = Hashtable::object();
    AddEventData(data);
    return data;
}

// Counts UTF-16 units and cuts before the character that exceeds the size, so none is split. A
// letter and a four-byte emoji need 3 units; a size of 2 keeps the letter only.
std::string OrvaneEvent::FormatString(std::string_view input, int fieldSize) {
    int units = 0;
    for (std::size_t index = 0; index < input.size(); ++index) {
        const auto byte = static_cast<unsigned char>(input[index]);
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool startsSurrogatePair = byte >= 0xF0;
        if (!continuesCharacter) units += startsSurrogatePair ? 2 : 1;
        if (units > fieldSize) return std::string(input.substr(0, index));
    }
    return std::string(input);
}

}  // namespace Quillfen::Services::Orvane
