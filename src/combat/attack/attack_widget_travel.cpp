/*
 * Carries the player from the slot machine to the enemy village and runs the plates that name the
 * target. GoToEnamyVillage overlaps the take-off with the load, then closes the shutter, builds
 * the village from selectedInventoryForAttack and opens again. The shutter, build and profile
 * steps are separate so that a change of target can reuse them in the same order. The symbol and
 * add_camera must be in place beforehand.
 */
#include "combat/attack/attack_widget.h"
#include "combat/combat_text.h"
#include "core/async/awaiters.h"
#include "core/pool/dynamic_pool.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "ui/controls/player_picture.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"

namespace Scripts {

Task<> Attack_Widget::GoToEnamyVillage(Task<PublicInventory> villageLoading) {
    co_await HideToolbar();
    ShowBackground(backgroundFadeTransition);
    attackSymbol->node->SetLocalScale(1);
    PlaySlotmachineSmokeFX();
    currectSound = planeTransferPlane.Play();
    planeTransfer.Play();
    // Halfway through the transfer sound the idle sound takes over currectSound, so a later Stop
    // acts on the idle one.
    After({this}, currectSound.Length() / 2, [this] { currectSound = planeIdle.Play(); });

    // The same span as the smoke lives: with a trail delay of 0.5 and a take-off of 2 seconds it
    // is 4.5.
    UIManager::Instance().ShowLoading(villageLoading, smokeTrailDelay + 2 * TakeOffTime());
    // The slowest of the three decides: a take-off of 2 seconds, a load of 3 and a switch delay of
    // 1 make 3 seconds. The result may be read only after this.
    co_await WhenAll({AppearScaleAndRotate(), villageLoading, Awaiters::DelaySeconds(switchDelay)});
    selectedInventoryForAttack = villageLoading.Result();
    // The trail is attached by a coroutine that runs on its own after smokeTrailDelay, so there
    // may be none yet.
    if (smokeParticle) smokeParticle->Stop();

    co_await CloseShutter();
    HideSlotMachine();
    co_await BuildVillage();
    co_await HideShutter();
}

Task<> Attack_Widget::AppearScaleAndRotate() {
    co_await WaitAnimation(attackSymbol, "Slotmachine_AppearScale", anim_slotmachineAppearScaleTime);
    co_await WaitAnimation(attackSymbol, "Slotmachine_AppearRotate", anim_slotmachineAppearRotateTime);
    co_await WaitAnimation(attackSymbol, "Slotmachine_AppearFly", anim_slotmachineAppearFlyTime);
}

// Must stay the sum of the clips that AppearScaleAndRotate plays one after another, as the smoke
// and the loading display are timed by it.
float Attack_Widget::TakeOffTime() const {
    return anim_slotmachineAppearScaleTime + anim_slotmachineAppearRotateTime + anim_slotmachineAppearFlyTime;
}

Task<> Attack_Widget::PlaySlotmachineSmokeFX() {
    const auto smoke = DynamicPool::Instance().Get(symbol_SlotmachineSmoke, attackSymbol->node);
    smoke->node->SetLocalPosition(symbol_SlotmachineSmoke->node->LocalPosition());
    add_camera->ApplyLayerToAllChilds();
    co_await Awaiters::DelaySeconds(smokeTrailDelay);
    AttachSmokeTrail();
    co_await Awaiters::DelaySeconds(2 * TakeOffTime());
    DynamicPool::Instance().Return(smoke);
}

// Overwrites smokeParticle without returning what it held, so a trail already there has to be
// handed back first. The layer is applied after the trail is parented, to take it in.
void Attack_Widget::AttachSmokeTrail() {
    smokeParticle = DynamicPool::Instance().Get(symbol_SmokeTrail, attackSymbol->node->FindDescendant("Rocket"));
    smokeParticle->node->SetLocalPosition(symbol_SmokeTrail->node->LocalPosition());
    add_camera->ApplyLayerToAllChilds();
}

// The second piece, still shut, takes over from the first for as long as the village takes.
Task<> Attack_Widget::CloseShutter() {
    co_await GrowthShutter();
    fade_1->SetActive(true);
}

Task<> Attack_Widget::HideShutter() {
    constexpr Vec2 kWideOpen{4000};
    // The opening grows from the zero size that GrowthShutter left. Each half of the shutter takes
    // half the duration, 0.1 seconds by default.
    co_await TweenSize(fade_1, kWideOpen, switchDuration / 2).SetEase(Ease::InCubic);
    fade_1->SetActive(false);
}

// The selection must be updated before this call, since both the location and the levels shown are
// taken from it.
Task<> Attack_Widget::BuildVillage() {
    villageToAttack = co_await BuildingManager::Instance().Build(selectedInventoryForAttack.location.value(), false);
    ShowEnemyVillage(villageToAttack, selectedInventoryForAttack);
}

Task<> Attack_Widget::ShowUserProfile() {
    userName->SetText(
        fmt::format(fmt::runtime(userNameText), CombatText::ShownName(selectedInventoryForAttack.username)));
    if (mul != 1) {
        topBetText->SetText(CombatText::WinTimes(mul));
        // HideUserProfile does not wait for the top plate, so its slide may still be running and
        // would pull against this one.
        KillTweens(topBetRoot);
        topBetShowTransition.SlideY(topBetRoot, topTextShownPos);
    }
    uiPlates.Play();
    KillTweens(userRoot);
    co_await userRootAppearTransition.Slide(userRoot, {0, 0});
}

Task<> Attack_Widget::HideUserProfile() {
    constexpr float kHeightsUp = 1.1f;
    constexpr float kClearance = 400;
    KillTweens(topBetRoot);
    topBetHideTransition.SlideY(topBetRoot, topTextHidedPos);
    uiPlates.Play();
    KillTweens(userRoot);
    // A plate 200 high moves up by 220 plus 400, which is 620.
    co_await userRootDisappearTransition.Slide(userRoot, {0, userRoot->Size().y * kHeightsUp + kClearance});
}

// Waits on the same load as the village but runs beside it, so the picture may arrive before or
// after the shutter opens.
Task<> Attack_Widget::LoadUserImage(Task<PublicInventory> villageLoading) {
    const auto target = co_await villageLoading;
    co_await PlayerPicture::Load(userIcon, target.photo);
}

}  // namespace Scripts
