#pragma once

#include <limits>
#include <variant>
#include <vector>

#include "analytics/telemetry/events/orvane_event.h"

namespace Quillfen::Services::Orvane {

/// An event whose own keys are all known when it is made.
class PlainEvent : public OrvaneEvent {
public:
    /// What most of the service's text columns hold.
    static constexpr int FIELD_SIZE = 64;

    void AddEventData(Hashtable& data) override;

protected:
    using Text = std::string_view;
    using OrvaneEvent::OrvaneEvent;

    static constexpr int kUncut = std::numeric_limits<int>::max();

    void Set(const char* key, Text text, int size = FIELD_SIZE) { fields.emplace_back(key, FormatString(text, size)); }
    void Set(const char* key, int number) { fields.emplace_back(key, number); }
    /// Goes into the "user" table.
    void SetOnUser(const char* key, Text text, int size = FIELD_SIZE) {
        userFields.emplace_back(key, FormatString(text, size));
    }

private:
    std::vector<std::pair<const char*, std::variant<std::string, int>>> fields;
    std::vector<std::pair<const char*, std::string>> userFields;
};

}  // namespace Quillfen::Services::Orvane
