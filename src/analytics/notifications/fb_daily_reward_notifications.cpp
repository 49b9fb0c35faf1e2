/*
 * Schedules one reminder for the next daily reward, at the time kept in the preferences, for
 * players who use Facebook.
 */
#include "analytics/notifications/fb_daily_reward_notifications.h"

#include "backend/login/auth_data.h"
#include "backend/request_manager.h"
#include "core/state/inventory.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(FbDailyRewardNotifications);

void FbDailyRewardNotifications::Start() {
    // Returns before the base class starts, so no reminder is set up for other players.
    if (!RequestManager::authData->UseFacebook()) return Destroy(node);
    Reminder::Start();
}

void FbDailyRewardNotifications::Schedule() {
    const std::int64_t nextReward = std::stoll(platform::Current().preferences->GetString("NEXT_REWARD", "0"));
    // The stored time is absolute, and 0, also the default, means none is known. With 5000 stored
    // and the time at 4400 the delay is 600 seconds.
    if (nextReward != 0) Send(header, notify, nextReward - Inventory::GetCurrentTime());
}

}  // namespace Scripts
