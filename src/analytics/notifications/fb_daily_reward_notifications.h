#pragma once

#include "analytics/notifications/reminder.h"

namespace Scripts {

/// Tells a player who logged in with Facebook when the next daily reward is ready. For anyone else it destroys its
/// node.
class FbDailyRewardNotifications : public Reminder {
public:
    FbDailyRewardNotifications() : Reminder(LocalNotificationType::FbDailyReward) {}

    std::string header;
    std::string notify;
    FIELDS(header, notify)

protected:
    void Start() override;
    void Schedule() override;
};

}  // namespace Scripts
