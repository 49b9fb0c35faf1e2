/*
 * Creates the Android notification backend on Start and forwards requests to it.
 */
#include "analytics/notifications/local_push_service.h"

namespace Scripts {

REGISTER_CLASS(LocalPushService);

void LocalPushService::Start() {
    localPush = std::make_unique<LocalPushAndroid>();
    // Runs before the service can forward anything, because it cancels all that is scheduled.
    localPush->InitNotifications();
}

void LocalPushService::SendNotification(const std::string& title, const std::string& message, int timeDelay,
                                        LocalNotificationType type) {
    // Without a backend the request is dropped silently; it is not queued for later.
    if (localPush) localPush->SendNotification(title, message, timeDelay, type);
}

void LocalPushService::CancelAllNotifications(LocalNotificationType type) {
    if (localPush) localPush->CancelAllNotifications(type);
}

}  // namespace Scripts
