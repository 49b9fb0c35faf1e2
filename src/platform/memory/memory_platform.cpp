#include "platform/memory/memory_platform.h"

namespace platform {

Services MemoryPlatform::MakeServices() const {
    Services services;
    services.device = device;
    services.preferences = preferences;
    services.credentials = credentials;
    services.http = http;
    services.webSockets = webSockets;
    services.opener = opener;
    services.clipboard = clipboard;
    return services;
}

}  // namespace platform
