/*
 * Schedules and cancels Android notifications through the platform's scheduler. InitNotifications
 * has to run first, since it clears old notifications and registers the channel that each later
 * one names. The ids that the scheduler returns are kept by kind, so that one kind can be
 * cancelled without touching the others.
 */
#include "analytics/notifications/local_push.h"

#include "core/logging/logger.h"
#include "platform/notification_scheduler.h"
#include "platform/services.h"

namespace Scripts {

namespace {

constexpr const char* kNotificationChannel = "android_channel";

platform::NotificationScheduler& Scheduler() { return *platform::Current().notifications; }

}  // namespace

void LocalPushAndroid::InitNotifications() {
    Logger::Log("Start InitNotifsAndroid()");
    // Must precede the first SendNotification, as it would cancel the new ones too.
    Scheduler().CancelAll();
    // Android 8 and later do not show a notification whose channel is not registered.
    Scheduler().RegisterChannel({.id = kNotificationChannel,
                                 .name = "Android Channel",
                                 .description = "Local Android notifications",
                                 .importance = 3});
    Logger::Log("End InitNotifsAndroid()");
}

void LocalPushAndroid::SendNotification(const std::string& title, const std::string& message, int timeDelay,
                                        LocalNotificationType notificationType) {
    // Makes the relative delay an absolute time in whole seconds: 60 at Unix time 1000 fires at
    // 1060.
    const std::chrono::seconds fireTime(static_cast<std::int64_t>(Time::UnixNow()) + timeDelay);
    pushes[notificationType].push_back(Scheduler().Schedule({.title = title,
                                                             .text = message,
                                                             .smallIcon = "small_icon",
                                                             .channelId = kNotificationChannel,
                                                             .fireTime = std::chrono::sys_seconds(fireTime)}));
}

void LocalPushAndroid::CancelAllNotifications(LocalNotificationType notificationType) {
    // The exchange empties the list as it is read, so an id is not cancelled twice. For a kind
    // that has sent nothing, the list is empty and the loop does nothing.
    for (const int id : std::exchange(pushes[notificationType], {})) Scheduler().Cancel(id);
}

}  // namespace Scripts
