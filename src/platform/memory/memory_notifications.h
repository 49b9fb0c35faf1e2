#pragma once

#include <map>
#include <string>

#include "platform/notification_scheduler.h"

namespace platform {

/// Holds what is scheduled, and fires nothing.
class MemoryNotifications final : public NotificationScheduler {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    int Schedule(const LocalNotification& notification) override {
        scheduled[++lastId] = notification;
        return lastId;
    }
    void Cancel(int id) override { scheduled.erase(id); }
    void CancelAll() override { scheduled.clear(); }

    std::map<std::string, NotificationChannel> channels;
    /// By id, so oldest first.
    std::map<int, LocalNotification> scheduled;

private:
    int lastId = 0;
};

}  // namespace platform
