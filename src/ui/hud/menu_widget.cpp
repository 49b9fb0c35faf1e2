/*
 * Runs the side menu. It indexes the entries by type, routes badge counts to them through static
 * hooks, and fades the background in and out as the menu opens and closes. Opening also overrides
 * the top toolbar, and closing ends that override. Two buttons lead on to the Facebook login and
 * the invitation popup.
 */
#include "ui/hud/menu_widget.h"

#include "backend/facebook/facebook_manager.h"
#include "backend/request_manager.h"
#include "core/analytics/analytics_collector.h"
#include "social/invites/invite_tuks_popup.h"
#include "ui/hud/top_toolbar_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(Menu_Widget);

void Menu_Widget::OnAwake() {
    // The hooks set below look entries up by type, so the index has to be filled first.
    CollectItems();
    SetNotification->Set(this, &Menu_Widget::SetBadge);
    GetNotificationsSumm->Set(this, &Menu_Widget::SumOfBadges);
    GetNotificationsCount->Set(this, [this](MenuItemType type) { return GetMenuItem(type)->GetNotificationsCount(); });
    fbLoginButton->onClick.Add(this, &Menu_Widget::LogInWithFacebook);
    inviteFriendsButton->onClick.Add(this, &Menu_Widget::InviteFriends);
}

void Menu_Widget::CollectItems() {
    for (const auto& item : node->GetAllInChildren<Menu_Item>()) {
        if (!items.emplace(item->itemType, item).second) {
            throw std::logic_error(fmt::format("The menu has two entries {}", EnumName(item->itemType)));
        }
    }
}

void Menu_Widget::OnRootEnable() {
    isInTransition = true;
    // A fade-out may still be running after a quick close. Left alive, it would switch off the
    // background of the reopened menu when it completes.
    KillTweens(background);
    background->color.a = 0;
    background->node->SetActive(true);
    // The setting is an opacity on a scale to 255, so 51 fades to an alpha of 0.2.
    showTransition.Fade(background, static_cast<float>(backgroundTransparancy) / 255).OnComplete(this, [this] {
        isInTransition = false;
    });

    const bool isConnected = FacebookManager::Instance().isLoggedIn();
    fbContainer->SetActive(isConnected);
    guestContainer->SetActive(!isConnected);
    UIManager::GetWidget<TopToolbar_Widget>(UIWidget::TopToolbar_Widget)->OverrideMenu(1);
}

void Menu_Widget::OnHide() {
    KillTweens(background);
    // The background stays active until the fade is done, since switching it off at once would
    // hide the fade.
    hideTransition.Fade(background, 0).OnComplete(this, [this] { background->node->SetActive(false); });
    UIManager::GetWidget<TopToolbar_Widget>(UIWidget::TopToolbar_Widget)->EndOverrideMenu();
}

void Menu_Widget::SetBadge(int count, MenuItemType type) {
    // The entry is updated before the toolbar is told, so a sum taken in response already includes
    // the new count.
    GetMenuItem(type)->SetUpNotifictions(count);
    (*TopToolbar_Widget::UpdateNotificationsNumber)();
}

int Menu_Widget::SumOfBadges() const {
    int sum = 0;
    for (const auto& [type, item] : items) sum += item->GetNotificationsCount();
    return sum;
}

void Menu_Widget::LogInWithFacebook() {
    AnalyticsCollector::Instance().SendEvent(EventType::action,
                                             {{"name", "facebookLogin"}, {"status", "begin"}, {"source", "SideMenu"}});
    FacebookManager::Instance().StartLoginFacebook({}, [] { RequestManager::Relogin(true, true); }, {});
}

Task<> Menu_Widget::InviteFriends() {
    // The popup is created only after the switch to the slot machine has finished.
    co_await UIManager::Instance().SwitchScreenTask(UIScreen::Slotmachine);
    co_await InviteTuks_Popup::Initialize()->Show();
}

}  // namespace Scripts
