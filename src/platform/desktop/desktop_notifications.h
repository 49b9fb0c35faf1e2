#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/notification_scheduler.h"

namespace platform {

/// Puts a notification on the desktop now.
void ShowDesktopNotification(const LocalNotification& notification);

/// Fires notifications for as long as the process lives. It keeps time on a thread of its own, because they are due
/// exactly when the game is paused.
class DesktopNotifications final : public NotificationScheduler {
public:
    using Show = std::function<void(const LocalNotification&)>;

    explicit DesktopNotifications(Show show = ShowDesktopNotification);

    /// The desktop has no channels.
    void RegisterChannel(const NotificationChannel&) override {}
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    void FireWhenDue(const std::stop_token& stop);

    Show show;
    std::mutex mutex;
    std::condition_variable_any scheduled;
    std::map<int, LocalNotification> pending;
    int lastId = 0;
    std::jthread timer;
};

}  // namespace platform
