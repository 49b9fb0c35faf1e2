#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/memory/memory_device.h"
#include "platform/memory/memory_network.h"
#include "platform/memory/memory_notifications.h"
#include "platform/services.h"

namespace platform {

/// A phone for tests. Keep it across runs of the game and install MakeServices() for each: what one run stored, the
/// next one finds.
struct MemoryPlatform {
    std::shared_ptr<MemoryDevice> device = std::make_shared<MemoryDevice>();
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<MemoryCredentials> credentials = std::make_shared<MemoryCredentials>();
    std::shared_ptr<MemoryHttpClient> http = std::make_shared<MemoryHttpClient>();
    std::shared_ptr<MemoryWebSocketClient> webSockets = std::make_shared<MemoryWebSocketClient>();
    std::shared_ptr<MemoryOpener> opener = std::make_shared<MemoryOpener>();
    std::shared_ptr<MemoryClipboard> clipboard = std::make_shared<MemoryClipboard>();
    std::shared_ptr<MemoryNotifications> notifications = std::make_shared<MemoryNotifications>();
    /// What the analytics services and the crash reporter were told, one JSON object each.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();

    Services MakeServices() const;
};

}  // namespace platform
