#pragma once

#include "analytics/notifications/reminder.h"

namespace Scripts {

struct EventNotificationInfo;

/// Tells of timed events that start or end, at the moments and in the words that the server has set for each.
class EventLocalPushNotification : public Reminder {
public:
    EventLocalPushNotification() : Reminder(LocalNotificationType::Event) {}

    std::string header = "Zandor";
    FIELDS(header)

    /// With `isDebug` every reminder, even a past one, is due in a minute.
    void RefreshNotifications(bool isDebug);

protected:
    void OnApplicationPause(bool isPaused) override;
    void Schedule() override { RefreshNotifications(false); }

private:
    static std::string TextOf(const EventNotificationInfo& info);
};

}  // namespace Scripts
