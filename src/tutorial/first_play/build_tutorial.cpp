/*
 * Runs the opening lesson in the village as one chain of waits: lock the interface, wait for the
 * game to load, offer a connection to Facebook, lead the player to the first purchase, explain the
 * star. Purchases can be refused, so the middle part loops until one succeeds. The steps share
 * little state of their own and work mostly through the singletons of the screens, the tutorial
 * manager and the build menu, whose locks have to be in place before the player first sees the
 * village.
 */
#include "backend/facebook/facebook_manager.h"
#include "backend/request_manager.h"
#include "core/assets/asset_manager.h"
#include "core/state/game_state.h"
#include "social/rewards/connect_with_fb_popup.h"
#include "tutorial/manager/swipe_trigger_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/village/build_lesson.h"
#include "ui/hud/top_toolbar_widget.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"
#include "village/build_menu/build_menu_item.h"
#include "village/build_menu/build_menu_widget.h"
#include "village/village_hud.h"

namespace Scripts {

/// The first building and the star it earns. It leaves the tool buttons, the swipe and the build menu locked, for the
/// lessons after it to give back.
class BuildTutorial : public BuildLesson {
public:
    /// The price of the first row, and of the others.
    Color buildUnlockedTextColor, buildLockedTextColor;
    /// Its child "Background" is what grows and shrinks.
    Ref<Node> starsDescriptionPopup;
    TweenTransition starsDescriptionUpscale, starsDescriptionDownscale;
    FIELDS_AFTER(BuildLesson, buildUnlockedTextColor, buildLockedTextColor, starsDescriptionPopup,
                 starsDescriptionUpscale, starsDescriptionDownscale)

    bool IsValid() override { return !IsFinished(mandatoryTutorialKey); }

private:
    Task<> Process() override {
        Report("FTUE_building", 1);
        // Checked before the singletons are used; throwing here ends the lesson while the
        // interface is still untouched.
        if (!UIManager::hasInstance() || !TutorialManager::hasInstance()) {
            constexpr auto kComplaint = "Build tutorial Process(). UIManager or TutorialManager is null";
            Log::Info(kComplaint);
            throw std::logic_error(kComplaint);
        }
        TutorialManager::Instance().DisableToolButtons();
        Swipe_trigger_Tutorial::Find()->SetEnabled(false);
        StartInVillage();
        // The chain starts behind the loading screen, before there is a village.
        co_await WaitUntil([] { return *GameState::IsGameLoaded; });

        if (!FacebookManager::Instance().isLoggedIn()) co_await OfferToConnect();
        co_await BuildFirstBuilding();
        // Asked a second time because the player may have connected during the offer above.
        if (FacebookManager::Instance().isLoggedIn()) co_await ShowPlayer();
        Log::Error("Build tutorial is finished!");
    }

    static void StartInVillage() {
        auto& screens = UIManager::Instance();
        screens.Disable(UIManager::Section::SlotMachine);
        screens.Enable(UIManager::Section::Village);
        screens.CameraToVillage();
        screens.currentScreen = UIScreen::Village;
        screens.Disable(UIWidget::BuildMenu_Button);
        screens.Disable(UIWidget::User_Widget);
    }

    Task<> OfferToConnect() {
        AllowOpeningMenu(false);
        co_await ConnectWithFB_Popup::Initialize(nullptr)->TaskToRun();
    }

    // Each pass starts again from the way to the menu and closes the other rows anew. The focus
    // lock taken in the loop lives in the function's scope, so it also covers the explanation of
    // the star and is released on return or on an exception.
    Task<> BuildFirstBuilding() {
        Guard focusLock;
        for (bool isBuilt = false; !isBuilt;) {
            co_await LeadToBuildMenu();
            OfferFirstRowOnly();
            focusLock = RequestManager::RefreshFocusLockers->Hold(ClassName());
            isBuilt = co_await LeadToPurchase(0);
            // A refusal for want of coins leaves the player in the menu.
            if (!isBuilt) co_await VillageHud::InsistOnScreen(UIScreen::Village);
        }
        UIManager::Instance().Disable(UIWidget::BuildMenu_Button);
        co_await ExplainStars();
        // Opens the rows that OfferFirstRowOnly closed, now that the first purchase is made.
        for (const auto& item : VillageHud::BuildMenu()->items) item->EnableBuy();
    }

    // With five rows, the first can be bought and the other four cannot. An empty menu is
    // harmless, since front() is reached only inside the loop.
    void OfferFirstRowOnly() const {
        const auto& items = VillageHud::BuildMenu()->items;
        for (const auto& item : items) {
            const bool isFirst = item == items.front();
            isFirst ? item->EnableBuy() : item->DisableBuy();
            item->priceText->color = isFirst ? buildUnlockedTextColor : buildLockedTextColor;
        }
    }

    Task<> ExplainStars() {
        TutorialManager::Instance().BeginElementHighlight(VillageHud::Toolbar()->star);
        const auto popup = Instantiate(starsDescriptionPopup, UIManager::Instance().RootCanvasTransform);
        const auto content = popup->Find("Background");
        // Not awaited, so the wait for the click begins while the popup is still growing. The
        // shrinking below is awaited, because the popup is destroyed right after it.
        PopUp(content, starsDescriptionUpscale);
        co_await ClickOfFirstButton(popup);
        co_await PopDown(content, starsDescriptionDownscale);
        Destroy(popup);
        TutorialManager::Instance().EndElementHighlight();
    }

    Task<> ShowPlayer() {
        // The picture is loaded first, so the widget is not enabled ahead of it.
        co_await AssetManager::Instance().LoadIcon(RequestManager::Instance().user.photo);
        UIManager::Instance().Enable(UIWidget::User_Widget);
    }
};

REGISTER_CLASS(BuildTutorial);

}  // namespace Scripts
