/*
 * Decides which standard parameters go with each type of event and in which form they are sent.
 * Initialize joins the required names with those of each row into eventsCache, and GetParameters
 * then calls the getter of each name. ConvertToSendType is a separate step that fits a single
 * value to its column.
 */
#include "analytics/providers/orvane_events_table.h"

#include "analytics/providers/column_conversion.h"
#include "core/logging/logger.h"

namespace Scripts {

REGISTER_CLASS(OrvaneEventsTable);

void OrvaneEventsTable::Initialize() {
    // Clearing first allows a second call; otherwise every row would be taken for a duplicate.
    eventsCache.clear();
    for (const auto& row : events) {
        auto names = requiredParameters;
        names.insert(names.end(), row.parameters.begin(), row.parameters.end());
        // emplace keeps the first row and reports the second, so a repeated type of event is an
        // error and not a silent merge.
        if (!eventsCache.emplace(row.eventName, std::move(names)).second) {
            throw std::invalid_argument(fmt::format("{} has two rows for {}", name, EnumName(row.eventName)));
        }
    }
}

EventData OrvaneEventsTable::GetParameters(EventType eventType) const {
    const auto row = eventsCache.find(eventType);
    // This also happens for every type of event when Initialize has not run yet, as the cache is
    // still empty.
    if (row == eventsCache.end())
        throw std::out_of_range(fmt::format("{} has no row for {}", name, EnumName(eventType)));

    const auto& getters = ParameterSettings::Parameters();
    EventData values;
    for (const auto& parameterName : row->second) {
        const auto getter = getters.find(parameterName);
        if (getter == getters.end()) throw std::out_of_range("There is no analytics parameter " + parameterName);
        // The getter runs once, and its value is both tested and moved into the result.
        if (auto value = getter->second(); !value.IsMissing()) values.Add(parameterName, std::move(value));
    }
    return values;
}

EventValue OrvaneEventsTable::ConvertToSendType(std::string_view parameterName, const EventValue& parameter) const {
    const auto type = TypeOf(parameterName);
    try {
        return type ? ConvertToColumn(*type, parameter) : parameter;
    } catch (const std::exception& error) {
        // Only a conversion leads here, and it runs only when there is a type, so *type has a
        // value.
        Logger::LogWarning(fmt::format("Cannot send {} as {}: {}", parameterName, EnumName(*type), error.what()));
        return "";
    }
}

// Searches the manual entries first, then the catalogue, and takes the first match. The catalogue
// must be set for any name that has no manual entry.
std::optional<ParameterType> OrvaneEventsTable::TypeOf(std::string_view parameterName) const {
    for (const auto& manual : orvaneManualParameters) {
        if (manual.parameterName == parameterName) return manual.parameterType;
    }
    for (const auto& description : tableParameters->settings.parametersDescriptions) {
        if (description.key == parameterName) return description.parameterType;
    }
    return std::nullopt;
}

}  // namespace Scripts
