/*
 * Turns pause and resume into scheduling and cancelling, and passes both on to LocalPushService
 * under the component's own kind, so that one reminder's cancel leaves the other kinds pending.
 */
#include "analytics/notifications/reminder.h"

#include <limits>

#include "analytics/notifications/local_push_service.h"
#include "core/state/inventory.h"

namespace Scripts {

void Reminder::Start() {
    constexpr float kCleanUpDelay = 2;
    // The push service does nothing until it has started, so a cancel made right here could be
    // lost.
    After({this}, kCleanUpDelay, [this] { CancelAll(); });
}

void Reminder::OnApplicationPause(bool isPaused) {
    if (HasFinishedFirstTutorial()) isPaused ? Schedule() : CancelAll();
}

void Reminder::Send(const std::string& title, const std::string& message, std::int64_t secondsFromNow) const {
    using Limits = std::numeric_limits<int>;
    // A plain cast could wrap a large wait into a negative one; 3000000000 becomes 2147483647
    // instead.
    const auto delay = static_cast<int>(std::clamp<std::int64_t>(secondsFromNow, Limits::min(), Limits::max()));
    LocalPushService::Instance().SendNotification(title, message, delay, kind);
}

void Reminder::CancelAll() const { LocalPushService::Instance().CancelAllNotifications(kind); }

bool Reminder::HasFinishedFirstTutorial() { return Inventory::Instance().HasFinishedTutorial("MANDATORY_TUTORIAL"); }

}  // namespace Scripts
