/*
 * Plays the clip of a pet's state, waits for one cycle of it, and then returns to the default
 * state unless the state was a resting one.
 */
#include "village/pets/pet_animation.h"

namespace Scripts {

REGISTER_CLASS(PetAnimation);
REGISTER_CLASS(EggAnimation);

Task<> PetAnimation::PlayStateAnimation(PetState state, bool isLoop) {
    // Lets repeated refreshes ask for the state already playing without making its clip jump back
    // to the start.
    if (!isLoop && currrePetState == state) co_return;
    const auto clip = StateToAnimationRef(state);
    if (!skeletonGraphic->FindClip(clip)) {
        throw std::runtime_error(
            fmt::format("No AnimationReferenceAsset for state {}({})", EnumName(state), node->name));
    }
    skeletonGraphic->Play(clip, {.loop = StateToLoop(state)});
    currrePetState = state;
    co_await Delay(skeletonGraphic->Length(clip));
    // Not awaited, so a caller that waits for a one-shot state resumes when its clip is over, not
    // a cycle of idling later.
    if (!IsRestingState(state)) PlayStateAnimation(DefaultState(), true);
}

std::string_view PetAnimation::StateToAnimationRef(PetState state) const {
    switch (state) {
        case PetState::Action: return actionAr;
        case PetState::Activation: return activationAr;
        case PetState::Eat: return eatAr;
        case PetState::Sleep: return sleepAr;
        case PetState::SleepEat: return sleepEatAr;
        case PetState::Unlock: return unlockAr;
        case PetState::LevelUp: return levelUpAr;
        case PetState::Joy: return joy;
        default: return idleAr;
    }
}

}  // namespace Scripts
