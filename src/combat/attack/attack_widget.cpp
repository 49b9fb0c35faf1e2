/*
 * Runs an attack as one coroutine, from the flight out to the return to the slot machine. Process
 * starts loading the target, shows the catapult and travels to the village, then waits in
 * AttackInteractive until the server has accepted a strike. Only then are the strike and its
 * result played and the coins credited. The effects are pooled objects held in fields, and
 * ReturnEffects gives them back however the coroutine ends.
 */
#include "combat/attack/attack_widget.h"

#include "combat/coin_credit.h"
#include "core/analytics/analytics_collector.h"
#include "core/analytics/current_level_data.h"
#include "core/analytics/parameter_settings.h"
#include "core/extensions/string_extension.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "engine/animation/animator.h"
#include "engine/graphics/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/tasks/combine.h"
#include "village/building_manager.h"

namespace Scripts {

REGISTER_CLASS(Attack_Widget);

void Attack_Widget::Start() {
    using enum AttackVariants_Popup::SetupType;
    CombatWidget::Start();
    attackFriendsButton->onClick.Add(this, [this] { AttackVariant(Attack); });
    revengeButton->onClick.Add(this, [this] { AttackVariant(Revange); });
    attackBragButton->onClick.Add(this, &Attack_Widget::AttackBrag);
}

Task<> Attack_Widget::Process(Task<PublicInventory> attackZandor) {
    BeginVisit();
    // The guard also runs when the coroutine is left by an exception.
    const auto cleanUp = Finally([this] { ReturnEffects(); });
    LoadUserImage(attackZandor);
    BorrowCamera();
    const Vec3 origin = SlotMachineCenter(attackSymbolDistance_0);
    attackSymbol = DynamicPool::Instance().Get(attackSymbolTemplate, add_camera->root);
    attackSymbol->node->SetPosition(origin);
    attackSymbol->node->SetLocalScale(0);
    add_camera->ApplyLayerToAllChilds();

    co_await GoToEnamyVillage(attackZandor);
    SetUpLastRandomInventory(selectedInventoryForAttack);
    MoveSymbolToAimingPlace();
    co_await WaitAnimation(attackSymbol, "EnamyVillage_Appear", anim_enemyVillageAppearTime);
    co_await ShowUserProfile();
    co_await HideBalloons();
    SetUpBrag();

    // A strike whose reply was lost has been paid all the same, so this counts from before the first one.
    const int coinRefreshes = Inventory::Instance().coinRefreshes;
    attackRequest = co_await AttackInteractive();
    onAttack();
    // The effect is a child of the symbol and would travel with it during the strike, so it moves
    // to the camera's root.
    if (idleFX) {
        idleFX->Stop();
        idleFX->node->SetParent(add_camera->root, true);
    }
    const auto strike = AttackAnimation(origin);
    // Waits for the end without passing on a failure, so that a cancelled strike can still go on
    // to its result and coins. Any other failure is rethrown by Result() below.
    co_await WhenFinished(strike);
    if (strike.IsCancelled()) {
        // The target's village went from under the strike, which the server has counted all the same.
        ReturnEffects();
        background->node->SetActive(false);
    } else {
        strike.Result();
    }

    // The server's reward already includes the multiplier. With a reward of 30000 and mul 3, the
    // report and the result screen start from 10000, while CreditCoins gets the full 30000.
    const std::int64_t reward = attackRequest.reward.value();
    ReportAttack(reward / mul);
    co_await ShowResult(reward / mul);
    // ReturnEffects does not cover the shield, which is given back here once the result has been
    // shown.
    DynamicPool::Instance().Return(std::exchange(shieldAnim, nullptr));
    CreditCoins(reward, coinRefreshes);

    transitBack.Play();
    co_await SwitchScreenBack();
    BuildingManager::Instance().UpdateVillageBuildings();
}

void Attack_Widget::MoveSymbolToAimingPlace() {
    // A share of 0.25 and 40 pixels on a screen 1080 wide give x = 310.
    const float x = attackSymbolScreenPosition * Screen::Width() + attackSymbolPixelPosition;
    attackSymbol->node->SetPosition(
        add_camera->camera->ScreenToWorldPoint({x, attackSymbolPixelPositionY, attackSymbolDistance_1}));
    if (symbol_idleFX) {
        idleFX = DynamicPool::Instance().Get(symbol_idleFX, attackSymbol->node);
        idleFX->Play();
    }
    add_camera->ApplyLayerToAllChilds();

    // Started at once, the trail would mark the jump.
    constexpr float kTrailPause = 0.05f;
    // The trail is captured by value, since ReturnEffects may have emptied the field before the
    // delay is over.
    if (smokeParticle) After({this}, kTrailPause, [trail = smokeParticle] { trail->Play(); });
}

void Attack_Widget::ReportAttack(std::int64_t baseReward) const {
    const auto& enemy = selectedInventoryForAttack;
    CurrentLevelData::Current().incomeGold += baseReward;
    AnalyticsCollector::Instance().SendEvent(EventType::attack,
                                             {{"enemyName", StringExtension::GetFirstWord(enemy.username)},
                                              {"enemyId", enemy.globalId},
                                              {"enemyFarmLvl", enemy.location.value()},
                                              {"rewardBase", ParameterSettings::GetBase(baseReward)},
                                              {"rewardExp", ParameterSettings::GetExp(baseReward)}});
}

void Attack_Widget::ReturnEffects() {
    currectSound.Stop();
    // The guard in Process can outlive the widget's live state. The sound is stopped in either
    // case, but the pooled objects are touched only while the widget is alive.
    if (!IsAlive()) return;
    // Each field is emptied as its object goes back, so a second call, such as the guard's after a
    // cancelled strike, cannot return the same object twice.
    DynamicPool::Instance().Return(std::exchange(attackSymbol, nullptr));
    DynamicPool::Instance().Return(std::exchange(smokeParticle, nullptr));
    DynamicPool::Instance().Return(std::exchange(idleFX, nullptr));
}

}  // namespace Scripts
