#pragma once

#include "analytics/notifications/reminder.h"

namespace Scripts {

/// Tells when the spins have refilled to half the cap, and to the cap.
class SpinsRestoreNotifications : public Reminder {
public:
    SpinsRestoreNotifications() : Reminder(LocalNotificationType::ReplenishSpins) {}

    std::string fullSpinsNotify;
    std::string halfSpinsNotify;
    std::string notifyHeader;
    FIELDS(fullSpinsNotify, halfSpinsNotify, notifyHeader)

protected:
    void Schedule() override;
};

}  // namespace Scripts
