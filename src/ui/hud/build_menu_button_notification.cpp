/*
 * Passes the count that arrives through its static hook on to the badge.
 */
#include "ui/hud/build_menu_button_notification.h"

#include "ui/hud/badge.h"

namespace Scripts {

REGISTER_CLASS(BuildMenuButton_Notification);

void BuildMenuButton_Notification::SetUpNotifictions(int notificationsNumber) {
    ShowBadge(notificationsText, notificationsNumber);
}

}  // namespace Scripts
