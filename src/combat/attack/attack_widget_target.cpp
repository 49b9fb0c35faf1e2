/*
 * Lets the player swap the village under attack while still aiming. Both ways of changing pause
 * the taps, take the old profile away, start a load and hand that one task to the picture and to
 * the shutter sequence, which builds the new village while the screen is covered. ResumeAiming
 * then gives the tap awaiter the new targets. isChangingTarget marks a change under way.
 */
#include "backend/request_manager.h"
#include "combat/attack/attack_widget.h"
#include "core/logging/logger.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"

namespace Scripts {

// The pressed button stays disabled until OnPopupClose enables both again. The last random
// inventory must hold a value by now, since it is read for the log.
void Attack_Widget::AttackVariant(AttackVariants_Popup::SetupType setupType) {
    (setupType == AttackVariants_Popup::SetupType::Revange ? revengeButton : attackFriendsButton)->interactable = false;
    const auto picker = AttackVariants_Popup::Initialize();
    picker->Show();
    Logger::Log("Setup, random: " + RequestManager::Instance().lastRandomInventory.value().username);
    picker->SetupItems(setupType);
    picker->onClick.Set(this, [this](const PublicInventory& user, bool random) { ChaingeTargetVillage(user, random); });
}

void Attack_Widget::OnPopupClose() const { attackFriendsButton->interactable = revengeButton->interactable = true; }

// The profile is taken by value because the coroutine outlives the callback whose reference it
// came from.
Task<> Attack_Widget::ChaingeTargetVillage(PublicInventory enemyUser, bool isRandom) {
    Logger::LogError("Switch attack to target village");
    // A choice made before aiming has begun, or during another change, is dropped.
    if (!mainTapAwaiter || isChangingTarget) co_return;
    const auto changing = Hold(isChangingTarget);
    mainTapAwaiter->Pause();

    const auto load = isRandom ? LoadLastRandomVillage() : GetNextEnemyVillage(enemyUser);
    if (isRandom) {
        co_await WhenFinished(load);
    } else {
        UIManager::Instance().ShowLoading(load);
    }
    ReturnAiming();
    co_await HideUserProfile();
    // Not awaited, so a slow picture does not hold up the village.
    LoadUserImage(load);
    co_await SwitchScreenAndBuildVillage(load);
    co_await ResumeAiming();
}

Task<> Attack_Widget::ChaingeTargetVillageToRandom() {
    Logger::LogError("Switch attack to random village");
    const auto changing = Hold(isChangingTarget);
    // The new awaiter starts with no triggers and paused; ResumeAiming supplies the rectangles
    // once the village stands.
    mainTapAwaiter = std::make_shared<TapAwaiter>(Ref(this), TapAwaiter::Triggers());
    mainTapAwaiter->Pause();
    co_await HideUserProfile();

    const auto load = LoadRandomEnemyVillage();
    UIManager::Instance().ShowLoading(load);
    LoadUserImage(load);
    co_await WhenFinished(load);
    co_await SwitchScreenAndBuildVillage(load);
    // Remembered only after a successful load, so a failure keeps the former random target on
    // offer.
    if (load.IsDone()) SetUpLastRandomInventory(load.Result());
    co_await ResumeAiming();
}

// When the new target cannot be loaded the shutter opens on the old one, since the attack has no other way out.
Task<> Attack_Widget::SwitchScreenAndBuildVillage(Task<PublicInventory> loadVillage) {
    co_await CloseShutter();
    co_await WhenFinished(loadVillage);
    // Finished does not mean loaded. After a failure the selection is left alone, so name, village
    // and targets still agree.
    if (loadVillage.IsDone()) {
        selectedInventoryForAttack = loadVillage.Result();
        co_await BuildVillage();
    }
    co_await HideShutter();
}

// Triggers are set before the taps resume, so that no tap is matched against the previous village.
// The awaitable returned is the profile's slide.
Task<> Attack_Widget::ResumeAiming() {
    mainTapAwaiter->SetTriggers(GetAimingRects());
    mainTapAwaiter->Resume();
    return ShowUserProfile();
}

Task<PublicInventory> Attack_Widget::LoadRandomEnemyVillage() {
    const auto target = co_await RequestManager::Instance().GetZandorForAttack();
    co_await BuildingManager::Instance().PreloadVillage(target.location.value(), true);
    co_return target;
}

Task<PublicInventory> Attack_Widget::LoadLastRandomVillage() {
    // This is a copy, so replacing the last random inventory during the preload does not alter the
    // village being loaded.
    const auto target = RequestManager::Instance().lastRandomInventory.value();
    co_await BuildingManager::Instance().PreloadVillage(target.location.value(), true);
    co_return target;
}

// The fetched village takes its id, photo and name from the profile that was picked, so the plate
// shows the same player as the popup did.
Task<PublicInventory> Attack_Widget::GetNextEnemyVillage(PublicInventory profile) {
    auto village = co_await RequestManager::Instance().GetVillage(profile.globalId);
    co_await BuildingManager::Instance().PreloadVillage(village.location.value(), true);
    village.globalId = profile.globalId;
    village.photo = profile.photo;
    village.username = profile.username;
    co_return village;
}

void Attack_Widget::SetUpLastRandomInventory(const PublicInventory& randomInventory) {
    RequestManager::Instance().lastRandomInventory = randomInventory;
    Logger::Log("Last random: " + randomInventory.username);
}

}  // namespace Scripts
