#pragma once

#include "core/prelude.h"
#include "engine/animation/animator.h"

namespace Scripts {

/// Plays one state at a time on a pet's rig, and goes back to idling or sleeping after each one-shot state.
class PetAnimation : public Component {
public:
    enum class PetState { None, Idle, Action, Activation, Eat, Sleep, SleepEat, Unlock, LevelUp, Joy };
    BOOST_DESCRIBE_NESTED_ENUM(PetState, None, Idle, Action, Activation, Eat, Sleep, SleepEat, Unlock, LevelUp, Joy)

    Ref<Animator> skeletonGraphic;
    /// The clip of each state.
    std::string idleAr, actionAr, activationAr, eatAr, sleepAr, sleepEatAr, unlockAr, levelUpAr, joy;
    FIELDS(skeletonGraphic, idleAr, actionAr, activationAr, eatAr, sleepAr, sleepEatAr, unlockAr, levelUpAr, joy)

    bool IsSleepDefaultState = false;

    PetState CurrrePetState() const { return currrePetState; }

    /// Lasts for one cycle of the state's clip. The current state is only restarted with `isLoop`. A later play does
    /// not cancel an earlier one, which still brings the default state back when its time is up.
    Task<> PlayStateAnimation(PetState state, bool isLoop);

    void PlayDefaultState() { PlayStateAnimation(DefaultState(), false); }
    Task<> PlayEat() { return PlayStateAnimation(IsSleepDefaultState ? PetState::SleepEat : PetState::Eat, false); }
    Task<> PlayAction() { return PlayStateAnimation(PetState::Action, false); }
    Task<> PlayActivation() { return PlayStateAnimation(PetState::Activation, false); }
    Task<> PlayUnlock() { return PlayStateAnimation(PetState::Unlock, false); }
    Task<> PlayLevelUp() { return PlayStateAnimation(PetState::LevelUp, false); }
    Task<> PlayJoy() { return PlayStateAnimation(PetState::Joy, false); }

protected:
    virtual std::string_view StateToAnimationRef(PetState state) const;
    virtual bool StateToLoop(PetState state) const { return IsRestingState(state); }

private:
    static bool IsRestingState(PetState state) { return state == PetState::Idle || state == PetState::Sleep; }
    PetState DefaultState() const { return IsSleepDefaultState ? PetState::Sleep : PetState::Idle; }

    PetState currrePetState = PetState::None;
};

/// An egg opens as its LevelUp state and idles in every other.
class EggAnimation : public PetAnimation {
public:
    std::string idleEggAr, unlockEggAr;
    FIELDS_AFTER(PetAnimation, idleEggAr, unlockEggAr)

protected:
    std::string_view StateToAnimationRef(PetState state) const override {
        return state == PetState::LevelUp ? unlockEggAr : idleEggAr;
    }
    bool StateToLoop(PetState state) const override { return state != PetState::LevelUp; }
};

}  // namespace Scripts
