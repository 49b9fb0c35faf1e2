#pragma once

#include "analytics/telemetry/events/orvane_event.h"
#include "core/analytics/event_data.h"
#include "engine/base/per_run.h"

namespace Scripts {

namespace telemetry = Quillfen::Services::Orvane;

/// Who is playing, for the "user" table of every telemetry event.
class OrvaneUserData final : public telemetry::IOrvaneUserData {
public:
    static inline engine::PerRun<EventData> UserStats;

    telemetry::Hashtable GetUserStats() const override;
};

/// Starts the session's clock as it writes its data.
class SessionBeginEvent final : public telemetry::OrvaneEvent {
public:
    SessionBeginEvent() : OrvaneEvent("sessionBegin") {}
    void AddEventData(telemetry::Hashtable& data) override;
};

/// Reports the seconds since the session began.
class SessionEndEvent final : public telemetry::OrvaneEvent {
public:
    SessionEndEvent(std::string stackTrace, std::string exception, std::string reason);
    void AddEventData(telemetry::Hashtable& data) override;

    /// The service has no columns for these, so they stay with the event.
    const std::string stackTrace;
    const std::string exception;
    const std::string reason;
};

/// A game event with its parameters.
class ActionEvent final : public telemetry::OrvaneEvent {
public:
    ActionEvent(const std::string& actionName, std::shared_ptr<telemetry::IOrvaneUserData> user, EventData parameters);
    void AddEventData(telemetry::Hashtable& data) override;

private:
    EventData parameters;
    std::string actionName;
};

}  // namespace Scripts
