#pragma once

#include "ui/hud/menu_item.h"
#include "ui/widgets/widget.h"

namespace Scripts {

/// The side menu. Its badges can be set at any time, whether it is open or not.
class Menu_Widget : public Widget {
public:
    Ref<Image> background;
    /// For a player who is connected to Facebook, and for a guest.
    Ref<Node> fbContainer;
    Ref<Node> guestContainer;
    Ref<Button> fbLoginButton;
    Ref<Button> inviteFriendsButton;
    /// The background's opacity, from 0 to 255.
    int backgroundTransparancy = 0;
    TweenTransition showTransition;
    TweenTransition hideTransition;
    FIELDS(background, fbContainer, guestContainer, fbLoginButton, inviteFriendsButton, backgroundTransparancy,
           showTransition, hideTransition)

    /// Set while there is a menu: `(*Menu_Widget::SetNotification)(3, MenuItemType::News)`.
    static inline PerRun<Hook<void(int count, MenuItemType)>> SetNotification;
    static inline PerRun<Hook<int(MenuItemType)>> GetNotificationsCount;
    static inline PerRun<Hook<int()>> GetNotificationsSumm;

    /// While the background fades in.
    bool isInTransition = false;

    Ref<Menu_Item> GetMenuItem(MenuItemType type) const { return items.at(type); }

    void OnAwake() override;
    void OnRootEnable() override;
    void OnRootDisable() override { isInTransition = false; }
    /// Only fades the background; the menu itself leaves with its section.
    void OnHide() override;

private:
    void CollectItems();
    void SetBadge(int count, MenuItemType type);
    int SumOfBadges() const;
    void LogInWithFacebook();
    Task<> InviteFriends();

    std::map<MenuItemType, Ref<Menu_Item>> items;
};

}  // namespace Scripts
