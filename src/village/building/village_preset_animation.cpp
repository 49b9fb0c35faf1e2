/*
 * Animates the models of a village: the swap after a purchase, the regrowth after an attack, and
 * the star that flies to the toolbar. Site state is written before or between the tweens, and the
 * waits are taken from the builder's timings rather than from the tweens themselves. The star's
 * flight runs on its own beside the swap and holds BuildingManager's upgrading flag until it
 * lands.
 */
#include "core/pool/dynamic_pool.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "village/building_manager.h"
#include "village/model/village_builder.h"
#include "village/model/village_preset.h"
#include "village/overlay/village_widget.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

constexpr float kBuildEffectLifetime = 4;
constexpr std::string_view kFlyingStar = "FX_StarStatic";

bool IsAboveTheView(const Ref<Node>& node) { return Camera::Main()->WorldToViewportPoint(node->Position()).y > 1; }

}  // namespace

void VillagePreset::Shrink(const Ref<Node>& model) const {
    if (!model) return;
    KillTweens(model);
    TweenScale(model, 0, builder->oldDownscaleDuration).SetEase(builder->downscalingEase);
}

void VillagePreset::Grow(const Ref<Node>& model, float delay) const {
    if (!model) return;
    KillTweens(model);
    // Set at once, so the model stays out of sight during the delay instead of standing there at
    // its old size.
    model->SetLocalScale(0);
    TweenScale(model, 1, builder->newUpscaleDuration).SetEase(builder->upscalingEase).SetDelay(delay);
}

Task<> VillagePreset::ModifyBuilding(int building, int stars) {
    auto& site = upgradables.at(building);
    const auto old = site.GetCurrentBuilding();
    // Not awaited, so the star flies while the models change. An empty site plays the effect at
    // its base.
    FXStarPlay(PlayBuildEffect(old ? old : site.GetBaseBuilding()), stars);
    // Only after `old` has been taken, since the current level decides which model that is.
    site.current = site.real;
    site.isBroken = false;

    if (old) {
        // ShowWorksBeginning has usually begun to shrink the model already; a second Shrink would
        // restart that tween. Only a model still at full size, such as one redrawn since, is
        // shrunk here.
        if (glm::distance(old->LocalScale(), Vec3(1)) < 0.00001f) Shrink(old);
        co_await Delay(builder->oldDownscaleDuration + builder->replacementUpscaleDelay);
    } else {
        co_await Delay(builder->newUpscaleDelay);
    }

    site.SetActive(site.current, site.isBroken);
    Grow(site.GetCurrentBuilding());
    co_await Delay(builder->newUpscaleDuration);
}

Task<> VillagePreset::UpdateStateWithBrokenBuilding(PresetValues values) {
    for (int i = 0; i < BuildingCount(); ++i) {
        auto& site = upgradables[i];
        // Compared before Regrow, which overwrites the site with the new values.
        const bool isChanged =
            site.real != values.buildingsLevels.at(i) || site.isBroken != values.buildingsBroken.at(i);
        site.isWaitingForResponse = false;
        Regrow(i, values, builder->brokenBuildingSequenceUpscaleDelay);
        if (const auto model = site.GetCurrentBuilding(); model && isChanged) {
            // No star is earned here. The effects are pooled, and FXStarPlay switches the star on
            // again when it needs it.
            PlayBuildEffect(model)->node->Find(kFlyingStar)->SetActive(false);
        }
    }
    // The buildings grow side by side after the same delay, so one wait covers them all.
    co_await Delay(builder->newUpscaleDuration + builder->brokenBuildingSequenceUpscaleDelay);
}

Task<> VillagePreset::UpdateStateWithAttack(PresetValues values) {
    for (int i = 0; i < BuildingCount(); ++i) Regrow(i, values, builder->attackRefreshSequenceUpscaleDelay);
    co_await Delay(builder->newUpscaleDuration + builder->attackRefreshSequenceUpscaleDelay);
}

void VillagePreset::Regrow(int building, const PresetValues& values, float delay) {
    auto& site = upgradables[building];
    site.SetActive(values.buildingsLevels.at(building), values.buildingsBroken.at(building));
    Grow(site.GetCurrentBuilding(), delay);
}

Ref<ParticleSystem> VillagePreset::PlayBuildEffect(const Ref<Node>& model) const {
    auto& pool = DynamicPool::Instance();
    const auto effect = pool.Get(builder->buildParticle);
    effect->node->SetPosition(model->Position());
    // The return is booked ahead, 4 seconds from now, so callers may use the effect until then and
    // must not return it themselves.
    pool.Return(effect, kBuildEffectLifetime);
    return effect;
}

Task<> VillagePreset::FXStarPlay(Ref<ParticleSystem> fx, int stars) {
    // The star lands in the toolbar, which a relogin takes away before the village goes.
    co_await BelongTo(VillageHud::Overlay(), VillageHud::Toolbar());
    auto upgrading = BuildingManager::Instance().HoldUpgrading();
    const int starsTo = Inventory::Instance().Stars;
    const auto star = fx->node->Find(kFlyingStar);
    star->SetLocalPosition(Vec3(0));
    star->SetActive(true);

    const auto& timing = builder->starTransition;
    const auto flight = timing.Setup(TweenLocalMove(star, {0, builder->starMaxHeight, 0}, timing.duration));
    co_await Delay(timing.delay);
    VillageHud::Overlay()->buildingStarFlightSound.Play();
    // Waits for the star to pass the top edge, where the viewport's y exceeds 1, or for the flight
    // to end, so a star that stays in view still reaches the counter.
    co_await WaitUntil([&] { return !flight || IsAboveTheView(star); });
    SetStars(starsTo);
    co_await flight;

    star->SetActive(false);
    // Released first, because OnStarsFXEnd does nothing while a hold is left, this one included.
    upgrading.Release();
    BuildingManager::Instance().OnStarsFXEnd(stars);
}

void VillagePreset::SetStars(int starsTo) const {
    VillageHud::Toolbar()->SetAnimatedStar(starsTo, builder->zoomStarAddToScale, builder->zoomStarDuration);
}

}  // namespace Scripts
