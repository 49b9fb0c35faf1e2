#pragma once

#include "core/analytics/event_type.h"
#include "core/analytics/parameter_settings.h"

namespace Scripts {

struct OrvaneParameter {
    std::string parameterName;
    ParameterType parameterType = ParameterType::none;
    FIELDS(parameterName, parameterType)
};

/// Which standard parameters each type of event carries to the telemetry service, and as what column type.
class OrvaneEventsTable : public DataAsset {
public:
    struct OrvaneEvent {
        EventType eventName = EventType::install;
        std::vector<std::string> parameters;
        FIELDS(eventName, parameters)
    };

    /// Added to every event, before those of its row.
    std::vector<std::string> requiredParameters;
    std::shared_ptr<ParameterExplorer> tableParameters;
    std::vector<OrvaneEvent> events;
    /// These take precedence over the catalogue's types.
    std::vector<OrvaneParameter> orvaneManualParameters;
    FIELDS(requiredParameters, tableParameters, events, orvaneManualParameters)

    void Initialize();

    /// The present values, leaving out those that have none. Throws for a missing row and an unknown or repeated name.
    EventData GetParameters(EventType eventType) const;

    /// A parameter without a type stays as it is. One that does not fit its type becomes the empty text, with a
    /// warning.
    EventValue ConvertToSendType(std::string_view parameterName, const EventValue& parameter) const;

private:
    std::optional<ParameterType> TypeOf(std::string_view parameterName) const;

    std::map<EventType, std::vector<std::string>> eventsCache;
};

}  // namespace Scripts
