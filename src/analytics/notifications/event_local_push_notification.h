#pragma once

#include "analytics/notifications/reminder.h"

namespace Scripts {

struct EventNotificationInfo;
struct GameEvent;

/// Tells of timed events that start or end, at the moments and in the words that the server has set for each.
class EventLocalPushNotification : public Reminder {
public:
    EventLocalPushNotification() : Reminder(LocalNotificationType::Event) {}

    std::string header = "Zandor";
    FIELDS(header)

    /// The events last fetched. Whoever keeps them sets this.
    static inline PerRun<Hook<std::vector<std::shared_ptr<GameEvent>>()>> GetEvents;

    /// With `isDebug` every reminder, even a past one, is due in a minute.
    void RefreshNotifications(bool isDebug);

protected:
    void OnApplicationPause(bool isPaused) override;
    void Schedule() override { RefreshNotifications(false); }

private:
    static std::string TextOf(const EventNotificationInfo& info);
};

}  // namespace Scripts
