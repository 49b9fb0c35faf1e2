/*
 * Copies the fields an event has stored into the table that a logger asks it to fill.
 */
#include "analytics/telemetry/events/plain_event.h"

#include <nlohmann/json.hpp>

namespace Quillfen::Services::Orvane {

void PlainEvent::AddEventData(Hashtable& data) {
    // The base writes "user", so it must run before userFields are added to that table.
    OrvaneEvent::AddEventData(data);
    for (const auto& [key, value] : fields) std::visit([&](const auto& typed) { data[key] = typed; }, value);
    for (const auto& [key, text] : userFields) data["user"][key] = text;
}

}  // namespace Quillfen::Services::Orvane
