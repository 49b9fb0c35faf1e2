#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/analytics/event_data.h"

namespace Scripts {

/// Throws when the event has no such parameter.
std::string TextOfParameter(const EventData& data, std::string_view key);

/// The "cost" of a purchase, which is sent as text. Throws when it is anything else.
double CostOfPurchase(const EventData& data);

/// Reads a number that fills the text, blanks around it apart, whatever the locale. Throws otherwise.
double ParseDecimalText(std::string_view text);

/// Numbers stay numbers; anything else becomes its text.
nlohmann::ordered_json EventValueToJson(const EventValue& value);
nlohmann::ordered_json EventDataToJson(const EventData& data);

}  // namespace Scripts
