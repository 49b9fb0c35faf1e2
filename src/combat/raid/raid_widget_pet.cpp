/*
 * Plays a pet's dig at one raid hole, from its arrival to the shown bonus and the pet's
 * experience. RunPetDiggingSequence leads: it takes one view from the pool, passes it through
 * DigWithPet, PresentPet and RewardPet, and gives it back at the end. The steps share that view
 * and build on the scale and context left by the one before, so their order matters.
 */
#include "backend/records/pets.h"
#include "backend/request_manager.h"
#include "combat/raid/raid_widget.h"
#include "core/async/awaiters.h"
#include "core/pool/dynamic_pool.h"
#include "engine/animation/animator.h"
#include "engine/canvas/coordinates.h"
#include "engine/particles/particle_system.h"
#include "ui/controls/bar_counter.h"
#include "village/pets/pet_roster.h"
#include "village/pets/pet_visuals.h"
#include "village/pets/table_pets.h"

namespace Scripts {
namespace {

constexpr float kPetDirtSeconds = 5;

const TablePets& RaiderStaging() { return **PetRoster::PetsTable; }

// The product is cut to whole milliseconds: 0.25 s waits 250 ms, and anything under 1 ms becomes
// 0.
Task<> WaitForPet(float seconds) { return Awaiters::DelayMiliseconds(static_cast<int>(seconds * 1000)); }

/// The darkening is part of the view, but has to cover the screen at every size of it.
Tween ScalePetView(const Ref<PetVisuals>& view, float to, const TweenTransition& transition) {
    return transition.Scale(view->node, to).OnUpdate([view] {
        // Cancels the view's own scale: at 0.5 the darkening gets 2, so the two multiply to 1. At
        // 0 the division would give infinity, so 1 is used, and the view is too small to show then
        // anyway.
        const float scale = view->node->LocalScale().x;
        view->darkscreen->node->SetLocalScale(scale == 0 ? 1 : 1 / scale);
    });
}

}  // namespace

Task<> Raid_Widget::RunPetDiggingSequence(std::shared_ptr<PetState> pet, Rect targetRect, int targetIdx,
                                          std::int64_t bonus) {
    // Not awaited, so the target marker shrinks while the pet arrives.
    raidTargetsHide.Scale(Hole(targetIdx), 0);
    const auto view = DynamicPool::Instance().Get(RaiderStaging().mainVisualTemplate, node);
    view->Initialize();
    view->node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    view->node->SetLocalPosition({ScreenToLocal(*node, targetRect.Center()) + RaiderStaging().raidPetOffset, 0});
    view->SetPet(pet, 0, PetVisualContext::Action);
    view->CacheExp();
    co_await DigWithPet(view, targetIdx);

    DiggingParticle(bonus, targetIdx);
    PlayDiggingResultSounds(bonus);
    co_await WaitForPet(RaiderStaging().raidCoinsParticleDelay);
    co_await PresentPet(view);
    // Counted from the stored rest position, not the current one, so repeated digs don't push the
    // panel further each time.
    diggingResultRoot->SetAnchoredPosition(diggingResultRootPos + Vec2(0, RaiderStaging().diggingResultPosition));
    co_await DiggingResultSequence(bonus);
    co_await RewardPet(view, pet);

    view->Darkscreen(false);
    co_await ScalePetView(view, 0, RaiderStaging().raidFinalDownscale);
    co_await DiggingResultApplySequence(bonus);
    // Comes after RewardPet, whose level-up request has been awaited by then, so the pet data is
    // asked for after that change.
    co_await RequestManager::Instance().GetGamePetsInfo();
    // The view goes back last because the steps above still use it; by now ScalePetView has shrunk
    // it to 0.
    DynamicPool::Instance().Return(view);
}

Task<> Raid_Widget::DigWithPet(Ref<PetVisuals> view, int hole) {
    // The puff is optional. With it, the pet shows up only after raidAppearDelay and the method
    // ends only after the second puff; without it, both waits are skipped.
    const auto puff = view->raid_AppearParticle;
    if (puff) {
        puff->Play();
        co_await WaitForPet(RaiderStaging().raidAppearDelay);
    }
    view->SetScale(RaiderStaging().raidPetScale);
    PlayAnimation(BeginDig(hole), "Shovel_Pet", RaiderStaging().raidDiggingAnimTime);
    const auto dirt = DynamicPool::Instance().Get(RaiderStaging().raidDiggingParticle);
    dirt->node->SetPosition(Hole(hole)->Position());
    dirt->Play();
    // The delayed return lets the dirt play on while the dig continues.
    DynamicPool::Instance().Return(dirt, kPetDirtSeconds);
    co_await view->Action();
    co_await WaitForPet(RaiderStaging().raidFinalDelay);

    view->SetVisualContext(PetVisualContext::RewardSequence);
    view->SetScale(0);
    if (puff) {
        puff->Play();
        co_await WaitForPet(puff->duration);
    }
}

Task<> Raid_Widget::PresentPet(Ref<PetVisuals> view) {
    view->Darkscreen(true);
    // Replaces the 0 that DigWithPet left. The node itself then starts from 0, so that the tween
    // below can grow the whole view to 1.
    view->SetScale(RaiderStaging().raidFinalPetScale);
    view->SetPetZeroPosition();
    view->node->SetLocalScale(0);
    view->node->SetAnchoredPosition(RaiderStaging().raidFinalPetOffset);
    // Its darkening goes over the scenery, but under the plates.
    view->node->SetSiblingIndex(clouds->SiblingIndex() + 1);
    co_await ScalePetView(view, 1, RaiderStaging().raidFinalUpscale);
}

Task<> Raid_Widget::RewardPet(Ref<PetVisuals> view, std::shared_ptr<PetState> pet) {
    const auto progress = PetProgress::Of(*pet);
    // At the last level the bar is filled before it is shown, and no experience is added below.
    if (progress.IsLastLevel()) view->actionBar->SetCounterAsMax();
    co_await view->ExpBar(true);

    bool hasLevelled = false;
    if (progress.IsLastLevel()) {
        co_await WaitForPet(RaiderStaging().maxLevelDelay);
    } else {
        // The bet multiplies the experience too: with mul 3 and a tier reward of 20 the pet gets
        // 60. Widening mul first keeps the product in 64 bits.
        hasLevelled = co_await view->AddExpInAction(std::int64_t{mul} * progress.Tier().rewardActiveExp);
        co_await WaitForPet(RaiderStaging().raidBarDisappearDelay);
    }
    view->ExpBar(false);
    if (hasLevelled) co_await RequestManager::Instance().LevelUpPet(pet->id);
}

}  // namespace Scripts
