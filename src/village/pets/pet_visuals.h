#pragma once

#include "engine/particles/particle_system.h"
#include "ui/controls/bar_counter.h"
#include "village/pets/pet_animation.h"
#include "village/pets/pet_progress.h"
#include "village/pets/scale_and_fade_tween.h"

namespace Scripts {

struct PetItem;

/// Where a view is shown. Action is a raid or a visit.
enum class PetVisualContext { PetsButton, PetsWidget, Action, RewardSequence };

/// One pet or its egg, with a small experience bar and the level-up overlay. Times are seconds.
class PetVisuals : public Component {
public:
    Ref<Node> visualParent;
    Ref<Image> darkscreen;
    TweenTransition darkscreenShow, darkscreenHide;
    Ref<ParticleSystem> raid_AppearParticle;

    Ref<ParticleSystem> FX_Egg_Idle, FX_Egg_Opening;
    float fxEggUnlockScale = 1;
    /// From the start of the egg's opening to the burst; negative when the burst comes first.
    float fxEggUnlockDelay = 0;
    InGameSoundSource hatchSound;

    Ref<BarCounter> actionBar;
    Ref<Label> levelText;
    Ref<CanvasGroup> expBarFade;
    float expBarFadeIn = 0, barClearDelay = 0, barStepDelay = 0;
    Ref<ParticleSystem> xpPotionButtonFx;
    float xpPotionButtonFxDuration = 1.2f;
    std::vector<Ref<ParticleSystem>> petLevelUpFx;
    Ref<ParticleSystem> levelUpParticle;
    InGameSoundSource levelUpSound;

    Ref<Node> lvlUp_root;
    Ref<Graphic> lvlUp_label, lvlUp_back, lvlUp_star;
    Ref<Label> lvlUp_levelText, lvlUp_starsText, lvlUp_rewardCounterText;
    /// {0} is the level's number, and the stars won.
    std::string lvlUp_levelTextFormat, lvlUp_starsTextFormat;
    Ref<ParticleSystem> lvlUp_starParticle;
    ScaleAndFadeTween lvlUp_levelUpAppear, lvlUp_lvlUpBackFade, lvlUp_levelCounterAppear, lvlUp_starsCounterAppear,
        lvlUp_starLabelAppear, lvlUp_rewardCounterAppear, lvlUp_rewardCounterDisappear;
    float lvlUp_starParticleDelay = 0, lvlUp_fadeOutDelay = 0, lvlUp_fadeOutDuration = 0;

    FIELDS(visualParent, darkscreen, darkscreenShow, darkscreenHide, raid_AppearParticle, FX_Egg_Idle, FX_Egg_Opening,
           fxEggUnlockScale, fxEggUnlockDelay, hatchSound, actionBar, levelText, expBarFade, expBarFadeIn,
           barClearDelay, barStepDelay, xpPotionButtonFx, xpPotionButtonFxDuration, petLevelUpFx, levelUpParticle,
           levelUpSound, lvlUp_root, lvlUp_label, lvlUp_back, lvlUp_star, lvlUp_levelText, lvlUp_starsText,
           lvlUp_rewardCounterText, lvlUp_levelTextFormat, lvlUp_starsTextFormat, lvlUp_starParticle,
           lvlUp_levelUpAppear, lvlUp_lvlUpBackFade, lvlUp_levelCounterAppear, lvlUp_starsCounterAppear,
           lvlUp_starLabelAppear, lvlUp_rewardCounterAppear, lvlUp_rewardCounterDisappear, lvlUp_starParticleDelay,
           lvlUp_fadeOutDelay, lvlUp_fadeOutDuration)

    PetVisualContext context = PetVisualContext::PetsButton;

    /// Hides the bar and the overlay.
    void Initialize();

    /// Keeps the figure when it is the right one already. Throws for a pet without a row in the table or a tier.
    void SetPet(std::shared_ptr<PetState> pet, float scale, PetVisualContext newContext);
    /// Scales the figure and puts it where the context wants it.
    void SetScale(float scale);
    void SetPetZeroPosition() { petAnimation->node->SetAnchoredPosition({0, 0}); }
    void SetVisualContext(PetVisualContext newContext) { context = newContext; }

    /// A pet in action never sleeps.
    void PlayDefaultState();
    Task<> PlayEat();
    Task<> PlayAction() { return petAnimation->PlayAction(); }
    Task<> PlayActivation() { return petAnimation->PlayActivation(); }
    Task<> PlayLevelUp() { return petAnimation->PlayLevelUp(); }
    Task<> PlayUnlock() { return petAnimation->PlayUnlock(); }
    Task<> PlayJoy();
    Task<> Action() { return PlayAction(); }

    Task<> ExpBar(bool show);
    Task<> Darkscreen(bool show);

    /// Freezes the level and experience, so that a gain can be shown from them after the server has changed the pet.
    /// They thaw when the gain has been shown, with ReleaseExp, and with SetPet.
    void CacheExp();
    void ReleaseExp() { cachedProgress.reset(); }
    /// Both fill a bar, celebrate every level on the way, and yield whether there was one.
    Task<bool> AddExpInAction(std::int64_t amount) { return AddExp(amount, actionBar, xpPotionButtonFx, true); }
    Task<bool> AddExpInWidget(std::int64_t amount, Ref<BarCounter> bar, Ref<ParticleSystem> particles) {
        return AddExp(amount, std::move(bar), std::move(particles), false);
    }

    /// Hatches the egg on the pet screen, up to the congratulation.
    void UnlockPet() { petUnlock = UnlockPetTask(); }
    bool IsPlayUnlock() const { return petUnlock.IsRunning(); }

protected:
    void Awake() override;

private:
    static constexpr std::string_view eggID = "egg";

    void ReplaceFigure();
    Vec2 ContextOffset() const;
    Ref<ParticleSystem> TakeEggEffect(const Ref<ParticleSystem>& source) const;
    void ReturnIdleEggEffect();
    void ShowLevel(const PetProgress& progress) const;

    Task<bool> AddExp(std::int64_t amount, Ref<BarCounter> bar, Ref<ParticleSystem> particles, bool isWithoutWidget);
    Task<bool> BarRoutine(std::int64_t reward, Ref<BarCounter> bar, bool isWithoutWidget);
    Task<> UILevelUpSequence(int level, int stars, int nextReward, bool isWithoutWidget);
    Task<> AnnounceLevel(int level, int stars);

    Task<> UnlockPetTask();
    Task<> OpenEgg(Ref<ParticleSystem> burst);

    std::shared_ptr<PetState> currentState;
    /// Keeps its table alive.
    std::shared_ptr<const PetItem> currentVisual;
    float currentScale = 1;
    /// The pet's id or `eggID`, and that figure.
    std::string instantiatedId;
    Ref<PetAnimation> petAnimation;
    Ref<ParticleSystem> fxIdleEgg;
    float darkscreenAlpha = 0;
    std::optional<PetProgress> cachedProgress;
    Task<> petUnlock;
};

}  // namespace Scripts
