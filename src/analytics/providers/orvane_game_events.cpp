/*
 * Fills the data of the telemetry events for the start and end of a session and for game actions.
 * The two session events share sessionStartTime on the telemetry instance: the first sets it and
 * the second subtracts it, so they must be written in that order. Standard parameters are read
 * when the data is written, not when the event is created.
 */
#include "analytics/providers/orvane_game_events.h"

#include <nlohmann/json.hpp>

#include "analytics/providers/event_values.h"
#include "analytics/telemetry/core/time_utils.h"
#include "analytics/telemetry/orvane.h"
#include "core/analytics/parameter_settings.h"

namespace Scripts {

namespace {

// Overwrites an entry of the same name; a name without a getter throws.
void AddStandardParameter(telemetry::Hashtable& data, const char* name) {
    data[name] = EventValueToJson(ParameterSettings::Parameters().at(name)());
}

}  // namespace

// Takes the stats as they are at the moment of the call, so a later change of UserStats shows in
// the next table.
telemetry::Hashtable OrvaneUserData::GetUserStats() const { return EventDataToJson(*UserStats); }

void SessionBeginEvent::AddEventData(telemetry::Hashtable& data) {
    OrvaneEvent::AddEventData(data);
    AddStandardParameter(data, "device_id");
    AddStandardParameter(data, "id");
    // Writing this event's data again would restart the clock and shorten the reported duration.
    telemetry::Orvane::Instance().sessionStartTime = Quillfen::Core::TimeUtils::GetUnixTimeStampInSeconds();
}

SessionEndEvent::SessionEndEvent(std::string stackTrace, std::string exception, std::string reason)
    : OrvaneEvent("sessionEnd"),
      stackTrace(std::move(stackTrace)),
      exception(std::move(exception)),
      reason(std::move(reason)) {}

void SessionEndEvent::AddEventData(telemetry::Hashtable& data) {
    OrvaneEvent::AddEventData(data);
    AddStandardParameter(data, "id");
    AddStandardParameter(data, "device_id");
    // A session begun at 1000 and ended at 1600 reports 600.
    data["duration"] =
        Quillfen::Core::TimeUtils::GetUnixTimeStampInSeconds() - telemetry::Orvane::Instance().sessionStartTime;
}

ActionEvent::ActionEvent(const std::string& actionName, std::shared_ptr<telemetry::IOrvaneUserData> user,
                         EventData parameters)
    : OrvaneEvent(actionName), parameters(std::move(parameters)), actionName(actionName) {
    // userData belongs to the base class, so it cannot be set in the initializer list.
    userData = std::move(user);
}

void ActionEvent::AddEventData(telemetry::Hashtable& data) {
    // emplace leaves existing entries alone, so a parameter called "name" wins over the action's
    // name below.
    for (const auto& [key, value] : parameters) data.emplace(key, EventValueToJson(value));
    data.emplace("name", actionName);
    // The base comes last here, while the session events call it first.
    OrvaneEvent::AddEventData(data);
}

}  // namespace Scripts
