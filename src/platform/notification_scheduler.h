#pragma once

#include <chrono>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// From 0 (none) to 4 (high).
    int importance = 3;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string channelId;
    /// On the device's clock. A time in the past fires at once.
    std::chrono::sys_seconds fireTime;
};

/// Shows notifications on the device at a later time.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the id to cancel it by.
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace platform
