#pragma once

#include "tutorial/tutorial_behaviour.h"

namespace Scripts {

/// Leads through the side menu to the friends list, and there to its invite button. The queue moves on once the list
/// has been asked for; the lesson is finished when the list closes.
class FriendsFromFacebookTutorial : public TutorialBehaviour {
public:
    /// The first location at which it applies.
    int minimumVillageLevel = 4;
    Ref<Node> friendsPopupTemplate, lookAtYourFriendsPopupTemplate;
    Ref<Node> inviteFriendsPopupTemplateForGuest, inviteFriendsPopupTemplateForFBLogged;
    TweenTransition popupUpscale, popupDownscale;
    /// The finger at the menu button.
    Vec2 fingerOffsetFromCenterBurger{0};
    float fingerAngleBurger = 0, fingerTimeToFirstShowBurger = 1, fingerTimeToShowBurger = 2;
    /// The frame around the menu's friends entry, and the finger there.
    Vec2 friendsRectOffset{0}, friendsRectSizeAdjust{0};
    Vec2 fingerOffsetFromCenterFriends{0};
    float fingerAngleFriends = 0, fingerTimeToFirstShowFriends = 1, fingerTimeToShowFriends = 2;
    FIELDS_AFTER(TutorialBehaviour, minimumVillageLevel, friendsPopupTemplate, lookAtYourFriendsPopupTemplate,
                 inviteFriendsPopupTemplateForGuest, inviteFriendsPopupTemplateForFBLogged, popupUpscale,
                 popupDownscale, fingerOffsetFromCenterBurger, fingerAngleBurger, fingerTimeToFirstShowBurger,
                 fingerTimeToShowBurger, friendsRectOffset, friendsRectSizeAdjust, fingerOffsetFromCenterFriends,
                 fingerAngleFriends, fingerTimeToFirstShowFriends, fingerTimeToShowFriends)

    bool IsValid() override;

private:
    Task<> Process() override;
    Task<> LeadToMenu();
    /// False when the menu was closed instead.
    Task<bool> LeadToFriendsItem();
    Task<> OnTuksListShow();
    Task<> OnInviteClick();
    Task<> OnTuksListClose();

    bool isTutorialInProgress = false;
    Completion<> listClosing;
    Ref<Node> inviteFriendsPopupInst;
};

}  // namespace Scripts
