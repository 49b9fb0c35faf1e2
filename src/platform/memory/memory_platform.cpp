/*
 * Hands out the same shared objects at every call, so state carries over from one set of services
 * to the next.
 */
#include "platform/memory/memory_platform.h"

#include "platform/analytics/recording_analytics.h"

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
    services.notifications = notifications;
    // Captures the pointer, not this object, so both recorders fill one list that stays alive with
    // them.
    const auto record = [lines = journal](const std::string& line) { lines->push_back(line); };
    AddRecordingAnalytics(services, record, record);
    return services;
}

}  // namespace platform
