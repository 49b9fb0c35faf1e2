/*
 * Plays the strike itself, from the symbol's wind-up to the shaking village. AttackAnimation
 * decides once, from hasShields, between two routes: RaiseShield and later BreakShield, or
 * AimAtBuilding and later HitBuilding. Either preparation ends with the veil gone and a fresh
 * smoke trail on the symbol, which the common fall then relies on. Symbols, shields and effects
 * come from the shared pool.
 */
#include "combat/attack/attack_widget.h"
#include "core/extensions/transform_extension.h"
#include "core/pool/dynamic_pool.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "village/model/village_preset.h"

namespace Scripts {
namespace {

constexpr float kStrikeEffectSeconds = 3;

// The pool takes the effect back after three seconds, so the returned node is for placing it right
// away and not for keeping.
Ref<Node> PlayStrikeEffect(const Ref<ParticleSystem>& source, const Ref<Node>& parent) {
    const auto effect = DynamicPool::Instance().Get(source, parent);
    effect->Play();
    DynamicPool::Instance().Return(effect, kStrikeEffectSeconds);
    return effect->node;
}

// Emission stops but the smoke already in the air stays where it is, because the trail no longer
// hangs under the moving symbol.
void LeaveTrailBehind(const Ref<ParticleSystem>& trail) {
    trail->Stop();
    trail->node->SetParent(nullptr, true);
}

}  // namespace

// The strike and either way of playing it end with the village they strike, which a visit may replace meanwhile.
Task<> Attack_Widget::AttackAnimation(Vec3 pos) {
    co_await BelongTo(villageToAttack);
    const bool isBlocked = attackRequest.hasShields.value();
    ShowBackground(backgroundFadeTransition);
    co_await WaitAnimation(attackSymbol, "Attack", anim_AttackTime);
    LeaveTrailBehind(smokeParticle);
    // Clearing the member leaves room for the second trail, which AttachSmokeTrail stores there
    // before the fall; the delay lets the old smoke fade first.
    DynamicPool::Instance().Return(std::exchange(smokeParticle, nullptr), kStrikeEffectSeconds);

    co_await (isBlocked ? RaiseShield(pos) : AimAtBuilding());
    currectSound = planeFall.Play();
    co_await WaitAnimation(attackSymbol, "Attack_Hit", anim_HitTime);
    currectSound.Stop();
    // The trail has to come off before the symbol returns to the pool, or it would go along as its
    // child.
    LeaveTrailBehind(smokeParticle);
    DynamicPool::Instance().Return(std::exchange(attackSymbol, nullptr));

    Quake(villageToAttack);
    isBlocked ? BreakShield(pos) : HitBuilding();
}

Task<> Attack_Widget::RaiseShield(Vec3 pos) {
    co_await BelongTo(villageToAttack);
    shieldAppear.Play();
    attackSymbol->node->SetPosition(pos);
    shieldAnim = DynamicPool::Instance().Get(shieldTemplate, add_camera->root);
    shieldAnim->node->SetLocalPosition(shieldTemplate->node->LocalPosition());
    // The shield has only just joined this camera's root, so the layer is applied again to include
    // it.
    add_camera->ApplyLayerToAllChilds();
    co_await WaitAnimation(shieldAnim, "Appear", anim_shieldAppearTime);
    co_await ClearBackground();
    AttachSmokeTrail();
}

// The boulder leaves the effect camera, to come down among the buildings.
Task<> Attack_Widget::AimAtBuilding() {
    co_await BelongTo(villageToAttack);
    const auto symbol = attackSymbol->node;
    symbol->SetParent(nullptr);
    symbol->SetPosition(TransformExtension::GetBounds(HitPlace()).Center());
    symbol->SetRotation(Camera::Main()->node->Rotation());
    co_await ClearBackground();
    AttachSmokeTrail();
    TransformExtension::ApplyLayer(symbol, 0);
    symbol->SetLocalScale(worldAttackScale);
}

Task<> Attack_Widget::ClearBackground() {
    co_await backgroundFadeTransition.Fade(background, 0);
    background->node->SetActive(false);
}

void Attack_Widget::BreakShield(Vec3 pos) {
    shieldFall.Play();
    if (shield_hitFX) PlayStrikeEffect(shield_hitFX, add_camera->root)->SetPosition(pos);
    add_camera->ApplyLayerToAllChilds();
    // Nobody waits for this clip: the strike counts as over while the shield is still breaking.
    PlayAnimation(shieldAnim, "Break", anim_shieldBreakTime);
}

void Attack_Widget::HitBuilding() {
    planeHit.Play();
    // The model changes first, since the effect may have to go under the one that shows.
    auto& building = villageToAttack->upgradables.at(shoosedBuilding);
    // A building at level 3 is set to 2 here. This happens even when there is no place or no
    // effect to show below.
    building.SetActive(building.current - 1, true);
    if (const auto place = HitPlace(); place && hitFX) {
        const auto effect = PlayStrikeEffect(hitFX, place);
        effect->SetLocalPosition(hitFX->node->LocalPosition());
        effect->SetRotation(Camera::Main()->node->Rotation());
    }
}

// A building without an anchor of its own is hit at its current model, so the answer can change
// once HitBuilding has lowered the level.
Ref<Node> Attack_Widget::HitPlace() const {
    const auto& building = villageToAttack->upgradables.at(shoosedBuilding);
    return building.attackHitParticleAnchor ? building.attackHitParticleAnchor : building.GetCurrentBuilding();
}

}  // namespace Scripts
