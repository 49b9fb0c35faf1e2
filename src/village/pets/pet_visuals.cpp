/*
 * Shows a pet or its egg and keeps the figure, level, bar and pose in step with the pet's state.
 * SetPet must come first, because the scaling and playing methods use the figure and state that it
 * sets. It builds a new figure only when the old one does not fit, then places it for its context
 * and starts the default pose. The egg's idle effect is borrowed from a shared pool and goes back
 * when the figure is replaced.
 */
#include "village/pets/pet_visuals.h"

#include "core/pool/dynamic_pool.h"
#include "village/pets/pet_roster.h"
#include "village/pets/table_pets.h"

namespace Scripts {

REGISTER_CLASS(PetVisuals);

void PetVisuals::Awake() {
    Initialize();
    // The alpha set in the scene is kept as the target for Darkscreen, and the image starts out
    // fully transparent.
    darkscreenAlpha = std::exchange(darkscreen->color, {0, 0, 0, 0}).a;
}

void PetVisuals::Initialize() {
    expBarFade->alpha = 0;
    lvlUp_root->SetActive(false);
}

void PetVisuals::SetPet(std::shared_ptr<PetState> pet, float scale, PetVisualContext newContext) {
    const auto& table = *PetRoster::PetsTable;
    const auto& row = table->At(pet->id);
    const auto progress = PetProgress::Of(*pet);
    const std::string wantedId(pet->isUnlocked ? pet->id : eggID);
    // Both must match. The row alone would not tell a pet from its own egg, and the eggs of two
    // pets share one id though their templates may differ.
    const bool isFigureRight = instantiatedId == wantedId && currentVisual.get() == &row;

    ReleaseExp();
    context = newContext;
    currentState = std::move(pet);
    // This pointer leads to the row but shares ownership of the whole table. The row's address
    // therefore cannot be reused while it is held, which keeps the comparison by address above
    // sound.
    currentVisual = {table, &row};
    currentScale = scale;
    instantiatedId = wantedId;

    ShowLevel(progress);
    actionBar->SetMaxCount(progress.CurrentCap());
    actionBar->SetCounter(static_cast<double>(progress.CurrentExp()));

    if (!isFigureRight) ReplaceFigure();
    SetScale(scale);
    PlayDefaultState();
    // Comes after SetScale, since the effect copies the figure's position. An effect still running
    // for the same egg is kept.
    if (instantiatedId == eggID && !fxIdleEgg) fxIdleEgg = TakeEggEffect(FX_Egg_Idle);
}

void PetVisuals::ReplaceFigure() {
    if (petAnimation) DestroyImmediate(petAnimation->node);
    ReturnIdleEggEffect();
    const auto egg = currentVisual->eggTemplate ? currentVisual->eggTemplate : (*PetRoster::PetsTable)->eggTemplate;
    petAnimation = Instantiate(instantiatedId == eggID ? egg : currentVisual->visualTemplate, visualParent);
}

// Divides the offset by this node's own scale to cancel that scaling: an offset of 30 on a node
// scaled to 0.5 is set as 60. A scale of 0 gives no offset instead of a division by zero.
void PetVisuals::SetScale(float scale) {
    const auto undo = [](float offset, float viewScale) { return viewScale == 0 ? 0 : offset / viewScale; };
    const auto offset = ContextOffset();
    const auto viewScale = node->LocalScale();
    petAnimation->node->SetLocalScale(scale);
    petAnimation->node->SetAnchoredPosition({undo(offset.x, viewScale.x), undo(offset.y, viewScale.y)});
}

Vec2 PetVisuals::ContextOffset() const {
    const auto& table = **PetRoster::PetsTable;
    const bool isEgg = instantiatedId == eggID;
    switch (context) {
        case PetVisualContext::PetsButton: return isEgg ? table.petsButtonEggOffset : currentVisual->petsButtonOffset;
        case PetVisualContext::PetsWidget: return isEgg ? table.petsWidgetEggOffset : currentVisual->petsWidgetOffset;
        case PetVisualContext::Action: return currentVisual->actionScreenOffset;
        case PetVisualContext::RewardSequence: return currentVisual->rewardSequenceOffset;
    }
    return {0, 0};
}

Ref<ParticleSystem> PetVisuals::TakeEggEffect(const Ref<ParticleSystem>& source) const {
    const auto effect = DynamicPool::Instance().Get(source, node);
    effect->node->SetLocalPosition({Vec2(petAnimation->node->LocalPosition()), -1});
    return effect;
}

void PetVisuals::ReturnIdleEggEffect() {
    if (fxIdleEgg) DynamicPool::Instance().Return(std::exchange(fxIdleEgg, nullptr));
}

void PetVisuals::ShowLevel(const PetProgress& progress) const {
    levelText->SetText(std::to_string(progress.level + 1));
}

void PetVisuals::PlayDefaultState() {
    petAnimation->IsSleepDefaultState = context != PetVisualContext::Action && PetRoster::IsAsleep(*currentState);
    petAnimation->PlayDefaultState();
}

// Sleep is read afresh here, whatever the context, as it decides both the eating clip and the pose
// that follows it.
Task<> PetVisuals::PlayEat() {
    petAnimation->IsSleepDefaultState = PetRoster::IsAsleep(*currentState);
    return petAnimation->PlayEat();
}

Task<> PetVisuals::PlayJoy() { return currentState->isUnlocked ? petAnimation->PlayJoy() : Task<>(); }

// Showing fades in, while hiding is immediate. A fade still running has to be stopped first, or it
// would raise the alpha again after the bar was hidden.
Task<> PetVisuals::ExpBar(bool show) {
    KillTweens(expBarFade);
    if (show) return TweenFade(expBarFade, 1, expBarFadeIn).AsTask();
    expBarFade->alpha = 0;
    return {};
}

Task<> PetVisuals::Darkscreen(bool show) {
    KillTweens(darkscreen);
    return (show ? darkscreenShow.Fade(darkscreen, darkscreenAlpha) : darkscreenHide.Fade(darkscreen, 0)).AsTask();
}

}  // namespace Scripts
