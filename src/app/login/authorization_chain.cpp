/*
 * Leads from the login scene to a running game: it authorizes the player, loads parameters and
 * inventory, builds the game scene and hands over to Game::GameLoaded. AuthorizeTask drives the
 * chain, and RunStep wraps its stages, so a stage that fails shows in analytics as a beginning
 * without an end. A failed authorization returns the player to the login buttons, while a later
 * failure leads to a relogin. The stages must keep their order, since later ones use what earlier
 * ones loaded.
 */
#include "app/login/authorization_chain.h"

#include "app/game.h"
#include "app/login/scene_authorize.h"
#include "backend/hooks.h"
#include "backend/push/web_socket_data_caster.h"
#include "backend/push/web_socket_listener.h"
#include "backend/records/pets.h"
#include "backend/request_manager.h"
#include "combat/news/combat_notices.h"
#include "combat/news/news.h"
#include "core/analytics/analytics_collector.h"
#include "core/logging/logger.h"
#include "core/order/ordered_execution.h"
#include "core/state/inventory_and_parameters.h"
#include "core/state/user.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "shop/offers/special_offer_settings.h"
#include "shop/purchasing/purchase_manager.h"
#include "slots/events/game_event_settings.h"
#include "social/gifts/gifts.h"
#include "social/invites/invites.h"
#include "tutorial/first_play/mandatory_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/audio/sound_manager.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"
#include "village/pets/pets_widget.h"

namespace Scripts::AuthorizationChain {
namespace {

PerRun<bool> isChainRunning;

// Turns an exception into the same false that a refused login gives, so the caller has one failure
// to handle.
Task<bool> TryLogIn() {
    try {
        co_return co_await RequestManager::Instance().AuthorizeWithID();
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
        co_return false;
    }
}

// After a success the buttons stay locked, because the rest of the chain replaces the scene. After
// a failure they are unlocked before the exception leaves.
Task<> SendAutorizeRequest(Ref<SceneAuthorize> scene) {
    scene->LockButtons();
    if (!co_await TryLogIn()) {
        Logger::LogError("SceneAuthorize - Auth failed in SceneAuthorize.AuthorizeTask!");
        scene->UnlockButtons();
        throw std::runtime_error("SceneAuthorize - Auth failed in SceneAuthorize.AuthorizeTask");
    }
    Logger::Log("SceneAuthorize - Authorized!");
}

/// A relogin that cuts this short leaves the token for the next login.
Task<> ProcessDeepLink() {
    // A copy, because another link may arrive while the request is under way.
    const auto token = *deepLinkToken;
    if (token.empty()) co_return;
    try {
        co_await RequestManager::Instance().ApplyDeepLinkToken(token);
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
    }
    // A newer link differs from the copy and is kept. A request that failed with an exception
    // clears its token too, so it is not tried again at the next login.
    if (*deepLinkToken == token) deepLinkToken->clear();
}

void ListenToNotices() {
    BackendHooks::Get().GetNews.Set(nullptr, News::GetNews);
    BackendHooks::Get().UpdateNewsBadge.Set(nullptr, News::UpdateNotificationsNumber);
    // Ties each notice name to the payload it is read as; attacks and raids by bots share the type
    // of those by players. The names have to be added before the handler is set below, because
    // bind_front stores its own copy of the caster.
    WebSocketDataCaster caster;
    caster.Add<AttackNotifyPayload>("attacked");
    caster.Add<AttackNotifyPayload>("attackedByBot");
    caster.Add<RaidNotifyPayload>("raided");
    caster.Add<RaidNotifyPayload>("raidedByBot");
    caster.Add<NotifyPayload>("giftReceived");
    WebSocketListener::NotificationSubscription();
    *WebSocketListener::OnNotificationMessage = std::bind_front(&WebSocketDataCaster::OnReceiveData, caster);
}

Task<> LoadGameParams() {
    co_await BuildingManager::Instance().LoadVillageBuilder();
    co_await RequestManager::Instance().GetGameParams();
    PurchaseManager::Instance().Init();
    co_await RequestManager::Instance().GetInventory();
    RequestManager::InitCurrentLevelData();
    ListenToNotices();
    // Comes after both requests, as it brings the parameters and the inventory together.
    InventoryAndParameters::Instance().InitInventoryValuesFromGameParams();
    co_await Inventory::Instance().LoadZandor();
    AnalyticsCollector::Instance().OnLogin();
}

// The tutorials are fetched before the check, which decides by them. A player past the mandatory
// tutorial keeps everything; the reset is only for those still in it.
Task<> TryResetSandbox() {
    co_await RequestManager::Instance().GetTutorials();
    if (User::IsFinishedMandatoryTutorial()) {
        Logger::Log("SceneAuthorize -  NO need to ResetSandbox");
        co_return;
    }
    co_await RequestManager::Instance().ResetSandbox();
    Logger::Log("SceneAuthorize -  ResetSandbox was success");
}

void InitMandatoryTutorial() {
    platform::Current().preferences->SetInt("IS_FIRST_LAUNCH", 0);
    *MandatoryTutorial::IsInProcess = false;
    const auto tutorial = TutorialManager::Instance().CreateTutorial<MandatoryTutorial>();
    // Not awaited, since the tutorial lasts as long as the player takes and the scene has to go on
    // loading meanwhile.
    if (tutorial && tutorial->IsValid()) OrderedExecution::StartTasks({tutorial});
}

Task<> UpdateNews() {
    co_await News::GetNews();
    News::UpdateNotificationsNumber();
}

Task<> UpdateGifts() {
    BackendHooks::Get().LoadGiftFriends.Set(nullptr, Gifts::GetGiftFriendsList);
    co_await RequestManager::Instance().GetGifts();
    Gifts::UpdateNotificationsNumber();
    Logger::Log("SceneAuthorize - UpdateGifts End");
}

// Starts the loads side by side and ends with the slowest. It has to follow the loading of the
// Game scene, because it takes the pets widget and the event settings for granted.
Task<> LoadStartGameData() {
    std::vector<Task<>> loads;
    loads.push_back(UpdateNews());
    loads.push_back(UpdateGifts());
    loads.push_back(User::GetRewardForReturn());
    loads.push_back(RequestManager::Instance().RefreshReferralsInfo());
    loads.push_back(RequestManager::Instance().GetGamePetsInfo());
    loads.push_back(UIManager::GetWidget<Pets_Widget>(UIWidget::Pets_Widget)->LoadPetsTable());
    loads.push_back((*GameEventSettings::Instance)->GetEvents());
    loads.push_back(SpecialOfferSettings::GetSpecialOffers(SpecialOfferPlace::startgame));
    return WhenAll(loads);
}

Task<> LoadAndPrepareGameScene() {
    co_await LoadScene("Game");
    co_await NextFrame();
    co_await BuildingManager::Instance().PreloadVillage(Inventory::Instance().Location, true);
    co_await UIManager::Instance().Prepere();
    InitMandatoryTutorial();
    co_await LoadStartGameData();
    // Waits for the loads above, one of which refreshes the referrals.
    co_await Invites::GetRefferalsData();
    co_await BuildingManager::Instance().PrepereAndBuild();
}

Task<> InitSoundsAndMusic() {
    co_await WhenAll(SoundManager::Instance().loadingTasks);
    SoundManager::Instance().PlayMusic(SoundManager::MusicTheme::Main);
}

void SendAnalyticsFirstInstallEvent() {
    constexpr auto kFirstInstallKey = "IS_FIRST_INSTALL";
    auto& preferences = *platform::Current().preferences;
    // A stored 1 means that the event has already been sent, so only a 0 gets past this line.
    if (preferences.GetInt(kFirstInstallKey) != 0) return;
    // Stored before the event is sent, so it goes out once at most, even if sending fails.
    preferences.SetInt(kFirstInstallKey, 1);
    AnalyticsCollector::Instance().SendEvent(EventType::install, {{"type", "new"}});
}

Task<> EnterGame() {
    // Holds the invite request, which runs alongside the next two steps. The step only starts it
    // and returns an empty task, so its end event marks the start of the request, not the answer.
    Task<> invite;
    co_await RunStep("ProcessDeepLink", [&invite] {
        invite = ProcessDeepLink();
        return Task<>();
    });
    co_await RunStep("LoadGameParams", LoadGameParams);
    co_await RunStep("TryResetSandbox", TryResetSandbox);
    // Its lost-connection question would go down with the login scene, unanswered.
    co_await invite;
    co_await RunStep("LoadAndPrepareGameScene", LoadAndPrepareGameScene);
    co_await RunStep("InitSoundsAndMusic", InitSoundsAndMusic);
    // Not awaited, because it lasts as long as the popups and tutorials it queues. It runs up to
    // its first wait before the next line does.
    Game::GameLoaded();
    *RequestManager::authorized = true;
    SendAnalyticsFirstInstallEvent();
}

void ReportStep(const std::string& name, const char* status) {
    AnalyticsCollector::Instance().SendEvent(EventType::action,
                                             {{"name", name}, {"status", status}, {"source", "SceneAuthorize"}});
}

}  // namespace

Task<> AuthorizeTask(Ref<SceneAuthorize> scene) {
    if (*isChainRunning) co_return;
    // Keeps the flag raised until the coroutine ends, whether by returning or by an exception.
    const auto running = Hold(*isChainRunning);
    // Stands outside the try: a failed login has already given the buttons back and must not lead
    // to a relogin.
    co_await RunStep("SendAutorizeRequest", std::bind_front(SendAutorizeRequest, scene));
    try {
        co_await EnterGame();
        co_return;
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
    // A half-loaded game cannot be resumed, so either answer starts over.
    co_await RequestManager::Continuation();
    RequestManager::Relogin(false, false);
}

// Both arguments are taken by value so that they live in the coroutine's frame, along with a
// lambda's captures, for as long as the step is awaited.
Task<> RunStep(std::string name, std::function<Task<>()> step) {
    ReportStep(name, "begin");
    co_await step();
    ReportStep(name, "end");
}

}  // namespace Scripts::AuthorizationChain
