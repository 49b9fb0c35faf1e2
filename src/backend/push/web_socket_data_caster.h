#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backend/push/notify_payload.h"
#include "core/json/json.h"

namespace Scripts {

/// Reads each message of the notification channel into the record that its action names, and lets that handle it.
class WebSocketDataCaster {
public:
    template <std::derived_from<WebSocketData> Record>
    void Add(const std::string& action) {
        dataTypes[action] = [](const JsonValue& payload) {
            const auto record = std::make_shared<Record>();
            MergeJson(payload, *record);
            return record;
        };
    }

    /// A message that cannot be read, or has an unknown action, is logged and dropped.
    void OnReceiveData(const std::string& message) const;

private:
    std::shared_ptr<WebSocketData> Read(const std::string& message) const;

    std::map<std::string, std::function<std::shared_ptr<WebSocketData>(const JsonValue&)>> dataTypes;
};

}  // namespace Scripts
