/*
 * Opens the game at the end of a login and decides which popups and tutorials the player meets,
 * both then and after village milestones. GameLoaded raises the loaded flag, fires its event and
 * passes on to Loaded, which uncovers the screen, sets up the features, fills the ordered queue
 * and starts it. The milestone handlers registered on the way refill or restart that same queue
 * later. Conditions are tested when a list is made, and managers that do not exist are passed
 * over.
 */
#include "app/game.h"

#include "backend/facebook/facebook_manager.h"
#include "backend/hooks.h"
#include "backend/loading_screen.h"
#include "combat/news/news.h"
#include "combat/news/news_popup.h"
#include "core/logging/logger.h"
#include "core/state/game_params.h"
#include "core/state/game_state.h"
#include "core/state/inventory.h"
#include "core/state/user.h"
#include "engine/tasks/combine.h"
#include "shop/offers/special_offer_settings.h"
#include "slots/events/game_event_settings.h"
#include "slots/slot_machine_widget.h"
#include "social/gifts/gifts.h"
#include "social/gifts/gifts_popup.h"
#include "social/invites/invite_tuks_popup.h"
#include "social/invites/invites.h"
#include "social/rewards/connect_with_fb_popup.h"
#include "social/rewards/fb_daily_reward_popup.h"
#include "social/rewards/login_fb_popup.h"
#include "social/rewards/reward_for_returning_player_popup.h"
#include "tutorial/friends/friends_from_facebook_tutorial.h"
#include "tutorial/pets/go_to_pet_screen_tutorial.h"
#include "tutorial/pets/pet_intro_tutorial.h"
#include "tutorial/pets/pet_unlock_tutorial.h"
#include "tutorial/slots/autospin_tutorial.h"
#include "tutorial/slots/bet_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/village/second_build_tutorial.h"
#include "ui/hud/user_widget.h"
#include "ui/popups/rate_us_popup.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"
#include "village/pets/pets_button_widget.h"
#include "village/pets/pets_widget.h"

namespace Scripts::Game {
namespace {

// All three must hold: the mandatory tutorial is finished, the popup does not count as shown, and
// the current location is one of those listed in the game parameters.
bool IsTimeToAskForRating() {
    const auto& locations = GameParams::Instance().RATE_US_LOCATIONS;
    return User::IsFinishedMandatoryTutorial() && !RateUsPopup::IsShown() &&
           std::ranges::find(locations, Inventory::Instance().Location.Value()) != locations.end();
}

/// Null when there is no such tutorial.
template <class T>
std::shared_ptr<T> CreateTutorial() {
    return TutorialManager::hasInstance() ? TutorialManager::Instance().CreateTutorial<T>() : nullptr;
}

// Adds the tutorial only if it could be created and calls itself valid at this moment. The result
// lets the caller log or branch on that without looking into the list.
template <class T>
bool AddIfValid(std::vector<OrderedTask>& tutorials) {
    const auto tutorial = CreateTutorial<T>();
    if (!tutorial || !tutorial->IsValid()) return false;
    tutorials.emplace_back(tutorial);
    return true;
}

// Each is tested on its own, so a call adds anything from none to three.
void AddPetTutorials(std::vector<OrderedTask>& tutorials) {
    AddIfValid<GoToPetScreenTutorial>(tutorials);
    AddIfValid<PetUnlockTutorial>(tutorials);
    AddIfValid<PetIntroTutorial>(tutorials);
}

/// Null, too, when the key is finished.
template <class T>
std::shared_ptr<T> ArmUnlessFinished(std::string_view key) {
    // The key is tested first, so a finished tutorial is not even created.
    auto tutorial = Inventory::Instance().HasFinishedTutorial(key) ? nullptr : CreateTutorial<T>();
    // An armed tutorial waits for an event instead of standing in the queue, so it gets its cancel
    // token right away.
    if (tutorial) tutorial->CreateCancelToken();
    return tutorial;
}

// Connects the tutorials that begin with something the player does, a spin or a change of screen,
// to the event that reports it. Nothing is connected for a tutorial that is finished or could not
// be created.
void ArmTutorials() {
    if (const auto autospin = ArmUnlessFinished<AutospinTutorial>("AUTOSPIN")) {
        SlotMachine_Widget::Find()->onSpinEvent.Add(autospin.get(), &AutospinTutorial::OnSpin);
    }
    if (const auto secondBuild = ArmUnlessFinished<SecondBuildTutorial>("SECOND_BUILD")) {
        UIManager::Instance().OnScreenSwitchComplete.Add(secondBuild.get(), &SecondBuildTutorial::OnSwitchScreen);
    }
}

// The same candidates as at start-up, less the one about friends from Facebook.
std::vector<OrderedTask> GetTutorialsOfNewVillage() {
    std::vector<OrderedTask> tutorials;
    Log::Info("BET: 0");
    const bool teachesBet = AddIfValid<BetTutorial>(tutorials);
    Log::Info(fmt::format("BET: 1: mdtr:{}, vld:{}", User::IsFinishedMandatoryTutorial(), teachesBet));
    if (teachesBet) {
        Logger::Log("OnVillageSequenceCompleted(). betTutor isValid = true");
        Log::Info("BET: 2");
    }
    AddPetTutorials(tutorials);
    return tutorials;
}

// Tutorials and the rating popup are queued first. Offers and events are each set up again before
// they are asked for popups, so that the popups match the new village. The queue starts only at
// the end, when everything is in it.
Task<> OnVillageSequenceCompleted() {
    Logger::Log("OnVillageSequenceCompleted(). Adding tasks to order");
    OrderedExecution::AddToOrder(GetTutorialsOfNewVillage());
    if (IsTimeToAskForRating()) OrderedExecution::AddToOrder({std::make_shared<RateUsPopup>()});
    if (SpecialOfferSettings::hasInstance()) {
        co_await SpecialOfferSettings::Instance().SetupSpecialOffers();
        OrderedExecution::AddToOrder(SpecialOfferSettings::Instance().GetSpecialOfferPopups());
    }
    if (const auto events = *GameEventSettings::Instance) {
        co_await events->SetupEvents();
        OrderedExecution::AddToOrder(events->GetEventTutorialPopups());
    }
    co_await OrderedExecution::StartTasks();
}

// Queues nothing itself: it fetches the offers for a change of location and the current events,
// then runs what is already waiting.
Task<> OnVillageCompleted() {
    co_await SpecialOfferSettings::GetSpecialOffers(SpecialOfferPlace::changeLocation);
    if (const auto events = *GameEventSettings::Instance) co_await events->GetEvents();
    co_await OrderedExecution::StartTasks();
}

void WatchVillageMilestones() {
    // The inventory ends with the login, and takes these handlers with it.
    const Ref<Object> login = Inventory::Instance();
    BuildingManager::OnVillageSequenceCompleted->Add(login, OnVillageSequenceCompleted);
    BuildingManager::OnVillageCompleted->Add(login, OnVillageCompleted);
}

// Calling a setup starts it, so they all run side by side, and the returned task ends when the
// last one has. A missing manager or widget only shortens the list.
Task<> InitializeFeatures() {
    std::vector<Task<>> setups;
    if (SpecialOfferSettings::hasInstance())
        setups.push_back(SpecialOfferSettings::Instance().InitAndSetupSpecialOffers());
    if (const auto events = *GameEventSettings::Instance) setups.push_back(events->SetupEvents());
    if (const auto button = UIManager::GetWidget<PetsButton_Widget>(UIWidget::PetsButton_Widget)) {
        setups.push_back(button->Initialize());
    }
    if (const auto pets = UIManager::GetWidget<Pets_Widget>(UIWidget::Pets_Widget))
        setups.push_back(pets->Initialize());
    return WhenAll(setups);
}

// The loading screen goes first, so the features are set up while the player already sees the
// game.
Task<> Loaded() {
    if (const auto screen = *LoadingScreen::Instance) screen->Disable();
    if (User::IsFinishedMandatoryTutorial()) {
        if (const auto badge = UIManager::GetWidget<User_Widget>(UIWidget::User_Widget)) badge->SetUpUserData();
    }
    co_await InitializeFeatures();

    // Made only after the features are set up, because the list includes the popups of offers and
    // events. Though made first, the popups are queued behind the tutorials.
    const auto popups = GetPopupsOnStart();
    OrderedExecution::AddToOrder(GetTutorialsOnStart());
    OrderedExecution::AddToOrder(popups);
    OrderedExecution::AddToOrder({FbDailyReward_Popup::GetOrderedLaunch()});
    // Both calls come before the queue is awaited; a spin or a finished village in the meantime
    // would otherwise go unnoticed.
    WatchVillageMilestones();
    ArmTutorials();
    co_await OrderedExecution::StartTasks();
}

}  // namespace

// The flag is raised before the event, so listeners already find the game loaded. From then on a
// change of focus is acted upon as well.
Task<> GameLoaded() {
    *GameState::IsGameLoaded = true;
    BackendHooks::Get().ShowConnectWithFacebook.Set(nullptr, [] { ConnectWithFB_Popup::Initialize()->Show(); });
    (*GameState::OnGameLoaded)();
    co_await Loaded();
    // Whatever was queued after its kind's turn.
    co_await OrderedExecution::StartTasks();
}

// Relies on the login chain having fetched the news, gifts, referrals and the reward for
// returning. The Facebook and gift popups wait until the mandatory tutorial is finished; the
// others depend only on their own condition. For a new player with unread news and two gifts, the
// news popup is made and the gifts popup is not.
std::vector<OrderedTask> GetPopupsOnStart() {
    std::vector<OrderedTask> popups;
    const bool isPastTutorial = User::IsFinishedMandatoryTutorial();
    if (isPastTutorial && User::IsRelogined()) popups.emplace_back(LoginFB_Popup::Initialize());
    if (User::IsRewardForReturn())
        popups.emplace_back(RewardForReturningPlayer_Popup::Initialize(*User::rewardForReturn));
    if (isPastTutorial && !FacebookManager::Instance().isLoggedIn())
        popups.emplace_back(ConnectWithFB_Popup::Initialize());
    if (isPastTutorial && Gifts::giftsCount() > 0) popups.emplace_back(Gifts_Popup::Initialize());
    if (News::GetNewNewsNumber() > 0) popups.emplace_back(News_Popup::Initialize());
    if (Invites::IsNewRefferals()) popups.emplace_back(InviteTuks_Popup::Initialize());
    if (SpecialOfferSettings::hasInstance()) {
        std::ranges::copy(SpecialOfferSettings::Instance().GetSpecialOfferPopups(), std::back_inserter(popups));
    }
    if (const auto events = *GameEventSettings::Instance) {
        std::ranges::copy(events->GetEventTutorialPopups(), std::back_inserter(popups));
    }
    Logger::Log(fmt::format("popupsToShow on Start = {}", popups.size()));
    return popups;
}

std::vector<OrderedTask> GetTutorialsOnStart() {
    std::vector<OrderedTask> tutorials;
    if (AddIfValid<BetTutorial>(tutorials)) Logger::Log("GetTutorialsOnStart(). betTutor isValid = true");
    AddIfValid<FriendsFromFacebookTutorial>(tutorials);
    AddPetTutorials(tutorials);
    Logger::Log(fmt::format("tutorsToShow onStart = {}", tutorials.size()));
    return tutorials;
}

}  // namespace Scripts::Game
