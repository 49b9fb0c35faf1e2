#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/particles/particle_system.h"
#include "ui/controls/bar_counter.h"
#include "ui/triggers/button_triggers.h"
#include "ui/widgets/widget.h"
#include "village/pets/pet_countdown.h"
#include "village/pets/pet_roster.h"
#include "village/pets/pets_scroll.h"
#include "village/pets/tween_with_target.h"

namespace Scripts {

class PetVisuals;
struct PetItem;
struct PetProgress;

/// The pet screen, where eggs hatch and pets are fed and chosen.
class Pets_Widget : public Widget, public PointerHandler, public PetRoster {
public:
    AssetReference petsTable;
    Ref<Node> content;
    Ref<Button> backBtn;
    Ref<ButtonBack_Trigger> backBtnTrigger;

    Ref<PetsScroll> petsScroll;
    Ref<Node> cellTemplate;
    /// The height of a pet in its cell.
    float petOffset = 0;
    Ref<Node> petTapRect;

    /// Each cloud takes the two timings, off by up to the two ranges, and is shown where the layout has it.
    std::vector<TweenWithTarget> clouds;
    TweenTransition cloudsShow, cloudsHide;
    float durationRange = 0.15f, delayRange = 0.1f;

    /// The panels that make way for an egg.
    std::vector<TweenWithTarget> uiRoots;
    Ref<Node> labelParent, abilityBack;
    Ref<Image> label;
    Ref<Label> nameText, levelText, shortAbilityDescriptionText, abilityStatsText, nextAbilityStatsText;
    Ref<BarCounter> expBarCounter;
    Ref<Button> selectPetButton;
    Ref<Node> selectedPetButtonState;

    Ref<Node> infoPanel;
    Ref<Button> infoPanelBtn, infoPanelTrigger;
    Ref<Label> infoPanelActivationHeader, infoPanelActivationText, infoPanelUpgradeHeader, infoPanelUpgradeText,
        infoPanelSkillHeader, infoPanelSkillText, infoPanelNextLevelHeader, infoPanelNextLevelText;
    TweenTransition infoPanelShow, infoPanelHide;

    Ref<Label> activityTimer;
    float activityTimerPunchScale = 1.4f, activityTimerPunchScaleDuration = 0.8f;
    Ref<Node> hungryBubble;
    Ref<Button> hungryBubbleButton;
    TweenTransition hungryBubbleShow, hungryBubbleHide;

    Ref<Button> freeFoodBtn, premFoodBtn, expBtn;
    Ref<Label> freeFoodText, premFoodText, expText;
    Ref<ParticleSystem> freeFeedParticles, premiumFeedParticles, eatXpParticle, xpPotionFlyParticle;
    /// The icon that gleams after a meal.
    Ref<Image> shineEffect;
    InGameSoundSource eatSound, elixirSound;

    Ref<Label> unlockConditionText;
    Ref<Node> tapEggText;
    int tapEggTextAngle = 0;
    TweenTransition tapEggTextRotation;
    /// Its parent is the whole congratulation layer.
    Ref<Node> congratulations;
    Ref<Image> unlockedText;
    Ref<Label> unlockedNameText;
    float unlockedTextSize = 1;
    Ref<Button> collectButton;
    TweenTransition congratulationsTransition, buddyLabelTransition, collectButtonTransition;

    FIELDS(petsTable, content, backBtn, backBtnTrigger, petsScroll, cellTemplate, petOffset, petTapRect, clouds,
           cloudsShow, cloudsHide, durationRange, delayRange, uiRoots, labelParent, abilityBack, label, nameText,
           levelText, shortAbilityDescriptionText, abilityStatsText, nextAbilityStatsText, expBarCounter,
           selectPetButton, selectedPetButtonState, infoPanel, infoPanelBtn, infoPanelTrigger,
           infoPanelActivationHeader, infoPanelActivationText, infoPanelUpgradeHeader, infoPanelUpgradeText,
           infoPanelSkillHeader, infoPanelSkillText, infoPanelNextLevelHeader, infoPanelNextLevelText, infoPanelShow,
           infoPanelHide, activityTimer, activityTimerPunchScale, activityTimerPunchScaleDuration, hungryBubble,
           hungryBubbleButton, hungryBubbleShow, hungryBubbleHide, freeFoodBtn, premFoodBtn, expBtn, freeFoodText,
           premFoodText, expText, freeFeedParticles, premiumFeedParticles, eatXpParticle, xpPotionFlyParticle,
           shineEffect, eatSound, elixirSound, unlockConditionText, tapEggText, tapEggTextAngle, tapEggTextRotation,
           congratulations, unlockedText, unlockedNameText, unlockedTextSize, collectButton, congratulationsTransition,
           buddyLabelTransition, collectButtonTransition)

    Task<> LoadPetsTable();
    /// Builds the carousel, once per login, from the pets of that moment.
    Task<> Initialize();

    void OnAwake() override;
    void OnRootEnable() override;
    void OnPointerClick(const PointerEvent& event) override;
    /// Keeps a swipe over a locked carousel from reaching the screens' own swipe.
    void OnDrag(const PointerEvent& /*event*/) override {}

    /// Closes the clouds over the screen, or opens them.
    Task<> DOClouds(bool show);
    void SetContentEnable(bool value) const { content->SetActive(value); }

    /// Brings the three feeding buttons in line with the inventory.
    void RefreshButtons();

    void ShowBackBtn() const { backBtn->node->SetActive(true); }
    void HideBackBtn() const { backBtn->node->SetActive(false); }
    void EnableBackButton() const { backBtnTrigger->SetEnabled(true); }
    void DisableBackButton() const { backBtnTrigger->SetEnabled(false); }
    void EnablePetButtons() const;
    void DisablePetButtons() const;
    /// Lets only the pictures on these nodes take taps, until EnableAllGraphic.
    void EnableGraphicByMask(const std::vector<Ref<Node>>& parts) const;
    void EnableAllGraphic() const;
    /// The next egg to be viewed does not say why it is locked.
    void DisableUnlockConditionText() { disableUnlockConditionText = true; }

    void ShowUnlockText(bool isShow);
    Task<> ShowUnlockCongrats();

    std::shared_ptr<PetState> ViewedPet() const { return Pets->at(petsScroll->CurrentCell()); }
    /// Rebinds every pet, and turns the carousel to the selected one.
    void RefreshAllPets();
    /// Does nothing for an egg.
    Task<> TryActivateCurrentPet();

private:
    using Pet = std::shared_ptr<PetState>;

    Ref<PetVisuals> ViewOfPet(const PetState& pet) const { return petsInstances.at(pet.id); }

    void PrepareClouds();
    void WireControls();
    void ViewPet(const PetState& pet);
    void ShowWhetherActive(const PetState& pet) const;
    void ViewHatchedPet(const PetState& pet);
    void TogglePetStats(bool value);
    void SetUnlockConditionText(const PetState& pet) const;
    void SetAbilityTexts(const PetItem& item, const PetProgress& progress) const;
    void SetFullDescription(const PetItem& item, const PetProgress& progress) const;
    void RunActivityTimer(const PetState& pet);
    void SwitchInfoPanel();
    void SwitchHungryBubble(bool active);

    bool CanFeed() const { return !isPetBusy && ViewedPet()->isUnlocked; }
    Guard BeginFeeding(const PetState& pet);
    void ClickOnHungryBubble();
    Task<> FeedWithFreeFood();
    Task<> FeedWithPremFood();
    Task<> FeedWithExpFood();
    void ThrowPremiumFood() const;
    Task<> Eat(Pet pet, std::int64_t expToAdd);
    Task<> AddExpSequence(Pet pet, std::int64_t expToAdd, Ref<ParticleSystem> xpParticle);
    Task<> LevelUp(Pet pet);
    Task<> ScaleTimer();
    Task<> DoIconShineEffect();
    Task<> EndFreeFoodTimer();

    void OnPetClick();
    Task<> WobbleUnlockText();
    void OnCollectButton();

    std::map<std::string, Ref<PetVisuals>> petsInstances;
    std::vector<Ref<Graphic>> graphics;
    PetCountdown activityTimerGo, feedTimerGo;
    Tween infoPanelTweener, hungryBubbleTweener;
    Task<> joyAnim;
    bool isInfoPanelActive = false;
    bool switchInfoPanelInProgress = false;
    bool isHungryBubbleActive = false;
    bool disableUnlockConditionText = false;
    bool isShowingTapToUnlock = false;
    bool isPetBusy = false;
};

}  // namespace Scripts
