#pragma once

#include "backend/records/combat.h"
#include "combat/combat_widget.h"

namespace Scripts {

class PetVisuals;
struct PetState;

/// A raid, from the flare of its symbol to the return to the slot machine. The server has decided every dig beforehand.
class Raid_Widget : public CombatWidget {
public:
    Ref<Node> raidSymbolTemplate;
    float raidSymbolDistance = 0, symbolAnimationDuration = 0;
    TweenTransition backgroundShowTransition, backgroundHideTransition;

    // The target's picture flies from the slot machine to the plate.
    TweenTransition icon_upscale, icon_hover;
    float icon_HoverPower = 10, iconUpscaleValue = 1.2f, iconBlitTimer = 0.1f;
    float icon_transitionDelay = 0, icon_transitionDuration = 0;
    Curve icon_xCurve, icon_yCurve;
    Ref<Canvas> userRootCanvas;
    Ref<Image> userIconBackground;
    /// {0} is the target's first name.
    std::string userNameFormat;
    Ref<Label> coinsAmount;
    TweenTransition zandorShow, zandorHide, zandorStringsAppear;
    float zandorShowPosition = 0, zandorHidePosition = 400;

    // The counter of stolen coins, and a marker for each dig that is left.
    Ref<Node> stolenAmountRoot, stolenAmountAnchor;
    Ref<Label> stolenAmountText;
    Ref<Image> stolenAmountBlink;
    TweenTransition stolenAmountShow, stolenAmountHide, stolenCoinsBlink;
    float stolenAmountShowPosition = 0, stolenAmountHidePosition = 100, stolenCoinsAddDuration = 0.5f;
    std::vector<Ref<Node>> attempts;
    TweenTransition attemptAppear, attemptDisappear;
    float attemptAppearDelay = 0;

    /// The side of a hole's tap zone is so many pixels plus this share of the screen's width.
    float rt_touchZoneSizePixel = 200, rt_touchZoneSizeScreen = 0.1f;
    float rt_AppearDelay = 0;
    TweenTransition raidTargetsHide;
    Ref<Animator> diggingAnimation;
    float anim_diggingTime = 2;
    Ref<ParticleSystem> stolenCoins;
    Ref<Node> diggingResultRoot, coinsResultRoot, emptyResultRoot;
    Ref<Label> diggingResultText;
    TweenTransition diggingResultShow, diggingResultEmptyShow, diggingResultTransition;
    TweenTransition diggingResultHide, diggingResultEmptyHide;

    Ref<Node> resultRoot, perfectRaid;
    Ref<Label> resultText;
    Ref<Button> resultOkButton, raidBragButton;
    Ref<Image> raidBragCoins;
    /// {0} is the amount in `color1`, {1} the target's name in `color2`. The short one leaves room for huge amounts.
    std::string resultTextBigFormat, resultTextShortFormat;
    Color color1, color2;
    TweenTransition resutAppearTransition, resutDisappearTransition, perfectRaidAppear, perfectRaidDisappear;
    float resultShownPosition = 0, resultHidedPosition = 0;
    Ref<ParticleSystem> raidResultFX;
    float raidResultFXDuration = 0, raidResultFXMinDuration = 0;
    Curve bottomBetScaleX, bottomBetScaleY;

    InGameSoundSource symbolSound, avatarStart, avatarFinish, transfer, aimAppear, shovel, coins, noCoins, coinsFly;
    InGameSoundSource coinsAdd, audience, complete, perfect, winXFly, winXApply;

    FIELDS_AFTER(CombatWidget, raidSymbolTemplate, raidSymbolDistance, symbolAnimationDuration,
                 backgroundShowTransition, backgroundHideTransition, icon_upscale, icon_hover, icon_HoverPower,
                 iconUpscaleValue, iconBlitTimer, icon_transitionDelay, icon_transitionDuration, icon_xCurve,
                 icon_yCurve, userRootCanvas, userIconBackground, userNameFormat, coinsAmount, zandorShow, zandorHide,
                 zandorStringsAppear, zandorShowPosition, zandorHidePosition, stolenAmountRoot, stolenAmountAnchor,
                 stolenAmountText, stolenAmountBlink, stolenAmountShow, stolenAmountHide, stolenCoinsBlink,
                 stolenAmountShowPosition, stolenAmountHidePosition, stolenCoinsAddDuration, attempts, attemptAppear,
                 attemptDisappear, attemptAppearDelay, rt_touchZoneSizePixel, rt_touchZoneSizeScreen, rt_AppearDelay,
                 raidTargetsHide, diggingAnimation, anim_diggingTime, stolenCoins, diggingResultRoot, coinsResultRoot,
                 emptyResultRoot, diggingResultText, diggingResultShow, diggingResultEmptyShow, diggingResultTransition,
                 diggingResultHide, diggingResultEmptyHide, resultRoot, perfectRaid, resultText, resultOkButton,
                 raidBragButton, raidBragCoins, resultTextBigFormat, resultTextShortFormat, color1, color2,
                 resutAppearTransition, resutDisappearTransition, perfectRaidAppear, perfectRaidDisappear,
                 resultShownPosition, resultHidedPosition, raidResultFX, raidResultFXDuration, raidResultFXMinDuration,
                 bottomBetScaleX, bottomBetScaleY, symbolSound, avatarStart, avatarFinish, transfer, aimAppear, shovel,
                 coins, noCoins, coinsFly, coinsAdd, audience, complete, perfect, winXFly, winXApply)

    /// Raised at every tap on a hole.
    Event<> onSelectAnyRaidTargetEvent;

    Raid_Widget() : CombatWidget(UIWidget::Raid_Widget) {}

    /// The whole raid, for the reply that the spin has asked for.
    Task<> Process(Task<RaidPayload> raidData);
    /// The holes of the raided village; empty while there is none.
    std::vector<Ref<Node>> RaidTargets() const;

protected:
    void Start() override;
    BragOffer Brag() const override;
    Task<> UpdateWinResult() override;

private:
    void Setup();
    void ReturnProps();
    void ReportRaid(const RaidPayload& raid) const;

    // The way there
    Task<> PlaySymbolAnim();
    Task<> TransitUserIcon();
    Task<> FlyToPlate(Ref<Node> frame);
    void FillPlate() const;
    Task<> AppearZandorStrings();
    Task<RaidPayload> SwitchScreenAndBuildVillage(Task<RaidPayload> raidData);
    Task<> ShowHolesAndCounter();

    // Digging
    Task<> DiggingSequence(std::vector<std::int64_t> rewards);
    TapAwaiter::Triggers GetHoleZones() const;
    Task<int> ChooseHole(TapAwaiter::Triggers zones);
    Ref<Node> Hole(int index) const;
    Ref<Animator> BeginDig(int hole);
    void PlayShovel();
    void DiggingParticle(std::int64_t result, int rectIdx) const;
    void PlayDiggingResultSounds(std::int64_t result) const;
    Task<> DiggingResultSequence(std::int64_t result);
    Task<> DiggingResultApplySequence(std::int64_t result);
    void FlashCounter();
    Task<> AnimateInventoryCoins(std::int64_t amountTo, float duration);

    // The raider pet
    Task<> RunPetDiggingSequence(std::shared_ptr<PetState> pet, Rect targetRect, int targetIdx, std::int64_t bonus);
    Task<> DigWithPet(Ref<PetVisuals> view, int hole);
    Task<> PresentPet(Ref<PetVisuals> view);
    Task<> RewardPet(Ref<PetVisuals> view, std::shared_ptr<PetState> pet);

    // The result
    Task<> ShowResult(RaidPayload raid);
    Task<> BringInResult(bool isPerfect);
    Ref<ParticleSystem> PlayResultEffect() const;
    void SetResultText(std::int64_t amount, Color amountColor) const;
    Tween RaiseBottomPlate() const;
    /// Drops the bottom plate on the amount, which flashes as `flashing` and ends as `total`.
    Task<> MultiplyBetAnimation(std::int64_t flashing, std::int64_t total);
    void RaidBrag();

    /// Whom this raid is on, whoever the inventory names meanwhile.
    std::shared_ptr<const Zandor> target;
    Ref<VillagePreset> villageToRaid;
    Ref<Node> raidSymbol;
    std::vector<Ref<Animator>> diginstances;
    /// Before the bet multiplier.
    std::int64_t stolenCoinsAmount = 0;
    Vec2 diggingResultRootPos{0};
};

}  // namespace Scripts
