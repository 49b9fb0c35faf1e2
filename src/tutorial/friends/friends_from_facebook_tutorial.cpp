/*
 * Leads the player from a popup to the menu button, on to the friends entry, and then through the
 * friends list by callbacks. Process ends with the click on the entry; the handlers for showing,
 * inviting and closing, of which the first and last are subscribed before the player is led
 * anywhere, carry the rest. The swipe lock and isActiveFriendsFromFB are set in Process and given
 * back in OnTuksListClose, so the lesson depends on the list being closed. Completing listClosing
 * tells the first popup over the list, and the code waiting on it, that the list is going.
 */
#include "tutorial/friends/friends_from_facebook_tutorial.h"

#include "backend/facebook/facebook_manager.h"
#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "social/friends/tuks_list_popup.h"
#include "tutorial/tutorial_manager.h"
#include "ui/hud/menu_item.h"
#include "ui/hud/menu_widget.h"
#include "ui/hud/top_toolbar_widget.h"
#include "ui/popups/popup.h"
#include "ui/screens/ui_manager.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

constexpr auto kFriendsLesson = "Tutorial_InviteFriends";
constexpr int kFriendsLessonStep = 999;

/// The highlight is a hole that stays where it is and reaches over the entry's edges, into its neighbours.
Guard LockListExcept(const Ref<Button>& entry) {
    const auto list = entry->node->GetInParent<engine::ScrollView>();
    auto others = list->node->GetAllInChildren<Button>();
    // Buttons that are already off are left out, so that lifting the lock does not switch on
    // something that was off before it.
    std::erase_if(others, [&](const auto& other) { return other == entry || !other->interactable; });
    // The list and its buttons may be gone by the time the guard is released, so each is checked
    // before it is touched.
    const auto allow = [list, others](bool isAllowed) {
        if (!list) return;
        list->SetEnabled(isAllowed);
        for (const auto& other : others) {
            if (other) other->interactable = isAllowed;
        }
    };
    allow(false);
    return Finally([allow] { allow(true); });
}

}  // namespace

REGISTER_CLASS(FriendsFromFacebookTutorial);

// With the default level of 4, location 3 is refused and location 4 accepted. Both earlier
// tutorials must be finished as well.
bool FriendsFromFacebookTutorial::IsValid() {
    return !isTutorialInProgress && !IsFinished(key) && IsFinished(mandatoryTutorialKey) &&
           IsFinished(petTutorialKey) && Inventory::Instance().Location >= minimumVillageLevel;
}

Task<> FriendsFromFacebookTutorial::Process() {
    Logger::Log("Start tutorial friends from facebook");
    isTutorialInProgress = true;
    // A player who went to the pets while the game loaded would meet a lesson about a burger that is not there, and
    // one who spins as the burger comes back would meet it over the spin.
    const auto isBurgerShown = [] { return VillageHud::Toolbar()->menuButton->node->IsActiveInHierarchy(); };
    co_await UntilPlayerIsFree();
    // The burger can vanish again while the player is being waited for, so the two waits repeat
    // until it is shown right after the player became free.
    while (!isBurgerShown()) {
        co_await WaitUntil(isBurgerShown);
        co_await UntilPlayerIsFree();
    }
    UIManager::Instance().LockSwipe();
    // Subscribed before the menu is pointed out, so that the list cannot open unnoticed.
    TuksList_Popup::tutorialOnShow->Add(this, &FriendsFromFacebookTutorial::OnTuksListShow);
    TuksList_Popup::onClose->Set(this, &FriendsFromFacebookTutorial::OnTuksListClose);
    TutorialManager::Instance().isActiveFriendsFromFB = true;
    Log::Error("START friends from facebook tutorial");

    Report(kFriendsLesson, kFriendsLessonStep);
    // A stray tap while the popup shrinks could lead to a screen that has no menu button.
    Guard screenLock;
    // The lock is kept in a variable outside the lambda so that it outlasts the click and covers
    // the shrinking of the popup.
    const auto closesOn = [&screenLock](const Ref<Node>& popup) {
        screenLock = VillageHud::LockScreen();
        return ClickOfFirstButton(popup);
    };
    co_await ShowPopupInner(friendsPopupTemplate, UIManager::Instance().RootCanvasTransform, popupUpscale,
                            popupDownscale, closesOn, true);
    // Must come before LeadToMenu, which needs the player to tap the menu button.
    screenLock.Release();
    // If the player opens the menu and closes it again, LeadToFriendsItem gives false and the next
    // round starts over at the menu button.
    for (bool isChosen = false; !isChosen;) {
        co_await LeadToMenu();
        isChosen = co_await LeadToFriendsItem();
    }
}

Task<> FriendsFromFacebookTutorial::LeadToMenu() {
    const auto button = VillageHud::Toolbar()->menuButton->node;
    TutorialManager::Instance().BeginElementHighlight(button);
    const auto finger = PointAt(button, fingerTimeToFirstShowBurger, fingerTimeToShowBurger,
                                fingerOffsetFromCenterBurger, fingerAngleBurger);
    // The screen is watched and not the click, so reaching the menu in another way counts as well.
    co_await WaitUntil([] { return IsMenuScreen(UIManager::Instance().currentScreen); });
    TutorialManager::Instance().EndElementHighlight();
}

Task<bool> FriendsFromFacebookTutorial::LeadToFriendsItem() {
    const auto menu = UIManager::GetWidget<Menu_Widget>(UIWidget::Menu_Widget);
    auto screenLock = VillageHud::LockScreen();
    // Taps are held off until both the menu and the toolbar have come to rest.
    co_await WaitUntil([menu] { return !menu->isInTransition && !VillageHud::Toolbar()->isInTransition; });
    screenLock.Release();
    const auto button = menu->GetMenuItem(MenuItemType::Tuks)->button;
    bool isChosen = false;
    button->onClick.Add(this, [&isChosen] { isChosen = true; });
    // The click handler refers to a local variable, so it must be gone before this coroutine's
    // frame is. As this guard is declared after isChosen, it is destroyed first, on every return.
    const auto stopListening = Finally([this, button] {
        if (button) button->onClick.RemoveAll(this);
    });
    // A popup that the player opened on the way, an offer say, would lie over the entry, and the highlight over its
    // close button.
    const auto isMenuShown = [] { return IsMenuScreen(UIManager::Instance().currentScreen); };
    // The handler is already listening, so a tap on the entry during this wait counts. Otherwise
    // the wait ends when no popup is left or the menu has been closed.
    co_await WaitUntil([&] { return isChosen || !Popup::IsAnyShown() || !isMenuShown(); });
    if (isChosen || !isMenuShown()) co_return isChosen;

    const auto others = LockListExcept(button);
    // A helper node stretched over the entry gives the highlight its shape: an entry of 300 by 80
    // with an adjustment of (20, 10) makes an area of 320 by 90.
    const auto area = Node::Create("Highlight rect", button->node);
    area->SetAnchors(Vec2(0), Vec2(1));
    area->SetSizeDelta(friendsRectSizeAdjust);
    area->SetAnchoredPosition(friendsRectOffset);
    TutorialManager::Instance().BeginRectangleHighlight(area);
    // BeginRectangleHighlight has copied the position and size, so the helper is no longer needed.
    Destroy(area);

    const auto finger = PointAt(button->node, fingerTimeToFirstShowFriends, fingerTimeToShowFriends,
                                fingerOffsetFromCenterFriends, fingerAngleFriends);
    // A touch that began just ahead of the highlight can still close the menu.
    co_await WaitUntil([&isChosen] {
        // Leaving the menu counts only after the transition, so that a screen still changing does
        // not end the wait.
        const auto& ui = UIManager::Instance();
        return isChosen || (!ui.hasTransition && !IsMenuScreen(ui.currentScreen));
    });
    TutorialManager::Instance().EndRectangleHighlight();
    co_return isChosen;
}

Task<> FriendsFromFacebookTutorial::OnTuksListShow() {
    // Only the first showing of the list starts this part.
    TuksList_Popup::tutorialOnShow->RemoveAll(this);
    const auto canvas = UIManager::Instance().PopupCanvas()->node;
    // The popup also goes away when the list closes under it, without a click of its own.
    const auto closesOn = [this](const Ref<Node>& popup) {
        return WhenAny({ClickOfFirstButton(popup), listClosing.AsTask()});
    };
    co_await ShowPopupInner(lookAtYourFriendsPopupTemplate, canvas, popupUpscale, popupDownscale, closesOn, true);
    // The closing handler has already tidied up by now, so a hint created here would have nobody
    // to remove it.
    if (listClosing.IsFinished()) co_return;

    const bool isConnected = FacebookManager::Instance().isLoggedIn();
    inviteFriendsPopupInst =
        Instantiate(isConnected ? inviteFriendsPopupTemplateForFBLogged : inviteFriendsPopupTemplateForGuest, canvas);
    PopUp(inviteFriendsPopupInst, popupUpscale);
    TutorialManager::Instance().BeginElementHighlight(inviteFriendsPopupInst);
    TutorialManager::Instance().BeginElementHighlight(FindObjectOfType<TuksList_Popup>()->inviteButton->node);
    TuksList_Popup::onInviteClick->Set(this, &FriendsFromFacebookTutorial::OnInviteClick);
}

// Runs on the invite click and again from OnTuksListClose. The first call takes the hint out of
// the field, so a second one finds it empty and returns, even while the hint is still shrinking.
Task<> FriendsFromFacebookTutorial::OnInviteClick() {
    TuksList_Popup::onInviteClick->Clear();
    const auto hint = std::exchange(inviteFriendsPopupInst, nullptr);
    if (!hint) co_return;
    TutorialManager::Instance().EndElementHighlight();
    co_await PopDown(hint, popupDownscale);
    Destroy(hint);
}

Task<> FriendsFromFacebookTutorial::OnTuksListClose() {
    TuksList_Popup::onClose->Clear();
    TuksList_Popup::tutorialOnShow->RemoveAll(this);
    // Releases OnTuksListShow if it is still waiting at its popup. The call after it removes the
    // invite hint if that one is up instead.
    listClosing.Complete();
    co_await OnInviteClick();

    UIManager::Instance().UnlockSwipe();
    Report(kFriendsLesson, kFriendsLessonStep, "end");
    // The active flag is lowered only after this request, so the lesson counts as running until
    // then.
    co_await RequestManager::Instance().FinishTutorial(key);
    Log::Error("END friends from facebook tutorial");
    *UIManager::WasPopupsCheck = true;
    TutorialManager::Instance().isActiveFriendsFromFB = false;
}

}  // namespace Scripts
