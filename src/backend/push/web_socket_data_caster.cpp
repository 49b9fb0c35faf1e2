/*
 * Looks up the reader for a pushed message's action, builds the record from the payload, and has
 * the record handle itself.
 */
#include "backend/push/web_socket_data_caster.h"
#include "core/logging/logger.h"

namespace Scripts {

void WebSocketDataCaster::OnReceiveData(const std::string& message) const {
    // The handler runs outside the try block in Read, so what it throws goes to the caller and is
    // not logged as an unreadable message.
    if (const auto record = Read(message)) record->OnReceiveData();
}

std::shared_ptr<WebSocketData> WebSocketDataCaster::Read(const std::string& message) const {
    try {
        const auto root = JsonValue::Parse(message);
        const auto action = root.Find("action");
        const auto payload = root.Find("payload");
        if (!action || !payload) root.Fail("an action and a payload are needed");
        if (const auto type = dataTypes.find(action->ToString()); type != dataTypes.end())
            return type->second(*payload);
        Logger::LogError("Received data type (" + action->ToString() + ") is not found in dataTypes table!");
    } catch (const JsonError& error) {
        Logger::LogError(fmt::format("A pushed message cannot be read: {}", error.what()));
    }
    return nullptr;
}

}  // namespace Scripts
