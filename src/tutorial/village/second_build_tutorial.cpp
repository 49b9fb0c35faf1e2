#include "tutorial/village/second_build_tutorial.h"

#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/order/ordered_execution.h"
#include "shop/offers/special_offer_settings.h"
#include "slots/events/game_event_settings.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

/// A longer walk may only pass through the village, and a lesson begun on the way locks the screen it ends on.
bool IsAtRestInVillage() {
    const auto& screens = UIManager::Instance();
    return screens.currentScreen == UIScreen::Village && !screens.hasTransition;
}

/// The lesson ends only with a building, so a player who can pay for none would be led round it for ever.
bool CanBuildInOwnVillage() {
    return BuildingManager::Instance().IsOwnVillageShown() && BuildLesson::FirstAffordableBuilding();
}

}  // namespace

REGISTER_CLASS(SecondBuildTutorial);

bool SecondBuildTutorial::IsValid() {
    return IsFinished(mandatoryTutorialKey) && !IsFinished(key) && !IsFinished(turnOffKey);
}

Task<> SecondBuildTutorial::OnSwitchScreen(UIScreen /*from*/, UIScreen to) {
    if (to != UIScreen::Village) co_return;
    co_await EndOfFrame();
    if (IsAwaiting && IsValid() && IsAtRestInVillage() && CanBuildInOwnVillage()) RunTutorial();
}

Task<> SecondBuildTutorial::Process() {
    Report("FTUE_second_building", 1);
    Logger::Log("Second Build tutorial started");
    if (!co_await Teach()) {
        IsAwaiting = true;
        co_return;
    }
    UIManager::Instance().OnScreenSwitchComplete.RemoveAll(this);
    co_await RequestManager::Instance().FinishTutorial(key);
    OrderedExecution::StartTasks();
    Log::Error("Second Build tutorial is finished!");
}

Task<bool> SecondBuildTutorial::Teach() {
    const auto swipeLock = LockSwipe();
    const auto menuLock = Finally([] { AllowOpeningMenu(true); });
    co_await LeadToBuildMenu();
    const auto focusLock = RequestManager::RefreshFocusLockers->Hold(ClassName());
    if (!co_await LeadToPurchase(FirstAffordableBuilding().value_or(0))) co_return false;
    co_await QueueOffersAndEvents();
    co_return true;
}

Task<> SecondBuildTutorial::QueueOffersAndEvents() {
    // Offers are only set up over the village or the slot machine, and the menu has a way to the shop.
    co_await WaitUntil([] {
        const auto& screens = UIManager::Instance();
        return !screens.hasTransition &&
               (screens.currentScreen == UIScreen::Village || screens.currentScreen == UIScreen::Slotmachine);
    });
    const auto screenLock = VillageHud::LockScreen();
    const Ref offers(&SpecialOfferSettings::Instance());
    co_await offers->GetAndSetupSpecialOffers(SpecialOfferPlace::startgame);
    OrderedExecution::AddToOrder(offers->GetSpecialOfferPopups());

    const auto events = *GameEventSettings::Instance;
    co_await events->GetAndSetupEvents();
    OrderedExecution::AddToOrder(events->GetEventTutorialPopups());
}

}  // namespace Scripts
