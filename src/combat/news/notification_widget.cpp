/*
 * Shows one banner at a time for attacks and raids. A notice waits until combat and ordered steps
 * are over, loads its picture, then plays its sound and shakes the interface. The banner itself
 * slides in only on the village and slot machine screens, and the menu's number is refreshed in
 * either case.
 */
#include "combat/news/notification_widget.h"

#include "combat/combat_widget.h"
#include "combat/news/news.h"
#include "core/async/awaiters.h"
#include "core/order/ordered_execution.h"
#include "core/state/inventory.h"
#include "ui/controls/player_picture.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(Notification_Widget);

void Notification_Widget::Notificate(std::string textMessage, Task<Sprite> spriteTask, int timestamp) {
    if (notificateTask.IsRunning()) return;
    notificateTask = NotificateRoutine(std::move(textMessage), std::move(spriteTask), timestamp);
}

bool Notification_Widget::CanShowNotify() { return !CombatWidget::IsAnyShowing() && !OrderedExecution::IsRunning(); }

Task<> Notification_Widget::NotificateRoutine(std::string textMessage, Task<Sprite> spriteTask, int timestamp) {
    co_await AtackAndRaidWaiter();
    co_await PlayerPicture::Show(icon, spriteTask);
    text->SetText(textMessage);
    notificationSoundKey.Play();
    ShakeInterface();

    if (const auto screen = UIManager::Instance().currentScreen;
        screen == UIScreen::Village || screen == UIScreen::Slotmachine) {
        // The last banner may still be waiting to leave.
        KillTweens(node);
        // The way in is awaited but the way out is not. The routine therefore ends while the
        // banner is still up, and the next notice can be accepted and take its place.
        co_await showTransittion.Slide(node, shownPosition);
        hideTransittion.Slide(node, hidedPosition);
        Inventory::SetLastWatchedNotification(timestamp);
    }
    News::UpdateNotificationsNumber();
}

Task<> Notification_Widget::AtackAndRaidWaiter() {
    constexpr float kBreatherSeconds = 2;
    // When nothing is in the way the banner comes at once; the two-second pause applies only after
    // a wait.
    if (CanShowNotify()) co_return;
    co_await WaitUntil(CanShowNotify);
    co_await Awaiters::DelaySeconds(kBreatherSeconds);
}

void Notification_Widget::ShakeInterface() const {
    std::vector<UIWidget> shaken;
    for (const auto& [id, entry] : UIManager::Instance().Widgets) {
        // The list names exceptions, so a widget that is not in it shakes.
        if (std::ranges::count(widgetsTo_NOT_Shake, id) == 0) shaken.push_back(id);
    }
    UIManager::Instance().ShakeHorizontal(shakeTransittion, shakePower, shaken);
}

}  // namespace Scripts
