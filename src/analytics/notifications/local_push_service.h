#pragma once

#include "analytics/notifications/local_push.h"
#include "core/singleton/singleton.h"

namespace Scripts {

/// Schedules and cancels the game's reminders. Until it has started it does nothing.
class LocalPushService : public Singleton<LocalPushService, DontDestroyOnLoad> {
public:
    void SendNotification(const std::string& title, const std::string& message, int timeDelay,
                          LocalNotificationType type);
    void CancelAllNotifications(LocalNotificationType type);

protected:
    void Start() override;

private:
    std::unique_ptr<ILocalPush> localPush;
};

}  // namespace Scripts
