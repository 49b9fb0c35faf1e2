/*
 * Takes the logged-in game down and loads the Loading scene, from which the next login starts
 * afresh. Running work is cancelled first, then the singletons that hold the player's state are
 * destroyed, and the request manager follows two frames later. Calls made while a relogin is
 * running are ignored.
 */
#include "app/login/relogin.h"

#include "backend/login/firebase_manager.h"
#include "backend/login/login_keys.h"
#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/order/ordered_execution.h"
#include "core/state/game_state.h"
#include "core/state/inventory_and_parameters.h"
#include "core/state/user.h"
#include "engine/tween/tween.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "shop/offers/special_offer_settings.h"
#include "shop/purchasing/purchase_manager.h"
#include "slots/events/game_event_settings.h"
#include "social/invites/invites.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {
namespace {

// A relogin may also follow a login that failed halfway, so managers that may not exist yet are
// tested first.
void StopLoggedInGame() {
    if (TutorialManager::hasInstance()) TutorialManager::Instance().CancelAllTutorials();
    OrderedExecution::OnRelogin();
    if (PurchaseManager::hasInstance()) PurchaseManager::Instance().OnRelogin();
    if (SpecialOfferSettings::hasInstance()) SpecialOfferSettings::Instance().OnRelogin();
    if (RequestManager::hasInstance()) RequestManager::Instance().CancelTasks();
    CancelLoginFlows();
}

Task<> RenewPushToken(Owner) {
    try {
        const auto renewal = FirebaseManager::Instance().GetNewFirebaseToken();
        if (UIManager::hasInstance()) UIManager::Instance().ShowLoading(renewal, 0);
        co_await renewal;
    } catch (const std::exception& error) {
        // The token held still logs in, and there is no game left to return to.
        Logger::LogError(error.what());
    }
}

void DestroySingletonInstancesForRelogin() {
    Logger::Log("DestroySingletonInstancesForRelogin");
    TutorialManager::DestroyInstance();
    // The old inventory goes here, and the village handlers registered under it go too.
    InventoryAndParameters::Instance().RecreateInventory();
    Invites::ClearRefferalsData();
    UIManager::DestroyInstance();
    if (const auto events = *GameEventSettings::Instance) DestroyImmediate(events->node);
    *UIManager::WasPopupsCheck = false;
}

// Written to the preferences because they outlast the state that is torn down around this call.
void AskForFacebookAutoLogin() {
    auto& preferences = *platform::Current().preferences;
    preferences.SetInt(User::kReloginKey, 1);
    preferences.SetInt(kIsFacebookKey, 1);
}

Task<> RunRelogin(Owner owner, bool isCausedByFacebookLogin, bool needFirebaseRefresh) {
    const auto running = Hold(*RequestManager::IsReloginRunning);
    Logger::Log("Relogin() Start");
    StopLoggedInGame();
    // Has to come before the singletons are destroyed, since the UI manager shows the loading
    // while the token is renewed.
    if (needFirebaseRefresh) co_await RenewPushToken(owner);
    DestroySingletonInstancesForRelogin();
    co_await WaitFrames(2);
    if (isCausedByFacebookLogin) AskForFacebookAutoLogin();
    RequestManager::DestroyInstance();
    // The old scene has had a few more frames in which to start flows.
    CancelLoginFlows();
    KillAllTweens();
    GameState::Reset();
    *GameState::IsGameLoaded = false;
    co_await LoadScene("Loading");
    Logger::Log("Relogin() End");
}

}  // namespace

void Relogin(bool isCausedByFacebookLogin, bool needFirebaseRefresh) {
    // Owned by the process and not by the login, so the calls to CancelLoginFlows inside it do not
    // end the relogin itself.
    if (!*RequestManager::IsReloginRunning) RunRelogin(Owner::Process(), isCausedByFacebookLogin, needFirebaseRefresh);
}

}  // namespace Scripts
