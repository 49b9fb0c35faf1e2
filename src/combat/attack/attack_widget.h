#pragma once

#include "backend/records/combat.h"
#include "combat/attack/attack_variants_popup.h"
#include "combat/combat_widget.h"

namespace Scripts {

/// An attack, from the catapult's take-off to the return to the slot machine.
class Attack_Widget : public CombatWidget {
public:
    /// {0} is the target's first name.
    std::string userNameText;
    Ref<Button> attackFriendsButton, revengeButton;
    TweenTransition backgroundFadeTransition, userRootAppearTransition, userRootDisappearTransition;

    /// The catapult, whose boulder is its descendant "Rocket".
    Ref<Animator> attackSymbolTemplate;
    /// From the effect camera: over the slot machine, and while the player aims.
    float attackSymbolDistance_0 = 0, attackSymbolDistance_1 = 0;
    /// Where it waits: a share of the screen's width plus pixels, and pixels from the bottom.
    float attackSymbolScreenPosition = 0, attackSymbolPixelPosition = 0, attackSymbolPixelPositionY = 0;
    float worldAttackScale = 1;
    Ref<Animator> shieldTemplate;
    Ref<ParticleSystem> symbol_SlotmachineSmoke, symbol_idleFX, symbol_SmokeTrail, hitFX, shield_hitFX;
    float smokeTrailDelay = 0.5f;
    float anim_slotmachineAppearScaleTime = 0, anim_slotmachineAppearRotateTime = 0, anim_slotmachineAppearFlyTime = 0;
    float anim_enemyVillageAppearTime = 0, anim_AttackTime = 0, anim_HitTime = 0;
    float anim_shieldAppearTime = 0, anim_shieldBreakTime = 0;

    Ref<Node> aimIcon;
    float aimTriggerSize = 200;
    TweenTransition aimIconAppearTransition, aimIconDisappearTransition;

    Ref<Node> attackResutRoot;
    Ref<Label> attackResutText;
    Ref<Button> attackResutContinueButton, attackBragButton;
    Ref<Image> attackBragCoins;
    /// {0} is the target's name in `textColor1`, {1} the coins in `textColor2`.
    std::string clearAttackText, blockedAttackText;
    Color textColor1, textColor2;
    TweenTransition attackResutAppearTransition, attackResutDisappearTransition, bottomBetShowTransition;
    float bottomTextShownPos = 0;
    Vec3 bottomBetTopScale{1}, bottomBetDownScale{1};

    InGameSoundSource planeTransferPlane, planeTransfer, planeIdle, planeFly, planeFall, planeHit;
    InGameSoundSource shieldAppear, shieldFall, attackComplete, multiFly, multiApply;

    FIELDS_AFTER(CombatWidget, userNameText, attackFriendsButton, revengeButton, backgroundFadeTransition,
                 userRootAppearTransition, userRootDisappearTransition, attackSymbolTemplate, attackSymbolDistance_0,
                 attackSymbolDistance_1, attackSymbolScreenPosition, attackSymbolPixelPosition,
                 attackSymbolPixelPositionY, worldAttackScale, shieldTemplate, symbol_SlotmachineSmoke, symbol_idleFX,
                 symbol_SmokeTrail, hitFX, shield_hitFX, smokeTrailDelay, anim_slotmachineAppearScaleTime,
                 anim_slotmachineAppearRotateTime, anim_slotmachineAppearFlyTime, anim_enemyVillageAppearTime,
                 anim_AttackTime, anim_HitTime, anim_shieldAppearTime, anim_shieldBreakTime, aimIcon, aimTriggerSize,
                 aimIconAppearTransition, aimIconDisappearTransition, attackResutRoot, attackResutText,
                 attackResutContinueButton, attackBragButton, attackBragCoins, clearAttackText, blockedAttackText,
                 textColor1, textColor2, attackResutAppearTransition, attackResutDisappearTransition,
                 bottomBetShowTransition, bottomTextShownPos, bottomBetTopScale, bottomBetDownScale, planeTransferPlane,
                 planeTransfer, planeIdle, planeFly, planeFall, planeHit, shieldAppear, shieldFall, attackComplete,
                 multiFly, multiApply)

    /// Raised whenever the aim icons are laid out, with the screen rectangle and the index of each built building.
    Event<const TapAwaiter::Triggers&> onAimingAppear;
    /// Raised when the server has accepted the strike, before it is played.
    Event<> onAttack;

    Attack_Widget() : CombatWidget(UIWidget::Attack_Widget) {}

    /// The whole attack, on the target that the spin is loading.
    Task<> Process(Task<PublicInventory> attackZandor);
    /// The target picker has closed.
    void OnPopupClose() const;

protected:
    void Start() override;
    BragOffer Brag() const override;
    Task<> UpdateWinResult() override;

private:
    void MoveSymbolToAimingPlace();
    void ReportAttack(std::int64_t baseReward) const;
    void ReturnEffects();

    // The way there
    Task<> GoToEnamyVillage(Task<PublicInventory> villageLoading);
    Task<> AppearScaleAndRotate();
    Task<> PlaySlotmachineSmokeFX();
    float TakeOffTime() const;
    void AttachSmokeTrail();
    Task<> CloseShutter();
    Task<> HideShutter();
    Task<> BuildVillage();
    Task<> ShowUserProfile();
    Task<> HideUserProfile();
    Task<> LoadUserImage(Task<PublicInventory> villageLoading);

    // Aiming
    Task<AttackPayload> AttackInteractive();
    Task<> WaitForAim();
    TapAwaiter::Triggers GetAimingRects();
    void ShowAimIcon(Vec2 screenPoint, Vec3 scale);
    void ReturnAiming();
    Task<> RefreshAttackVillage();
    Task<> ExplainRefresh();

    // The strike
    Task<> AttackAnimation(Vec3 pos);
    Task<> RaiseShield(Vec3 pos);
    Task<> AimAtBuilding();
    Task<> ClearBackground();
    void BreakShield(Vec3 pos);
    void HitBuilding();
    Ref<Node> HitPlace() const;

    // The result
    Task<> ShowResult(std::int64_t baseReward);
    void SetResultText(std::int64_t coins, Color coinColor) const;
    void RaiseBottomPlate(std::string text) const;
    Task<> MultiplyBetAnimation(std::int64_t coins);
    void AttackBrag();

    // Changing the target
    void AttackVariant(AttackVariants_Popup::SetupType setupType);
    Task<> ChaingeTargetVillage(PublicInventory enemyUser, bool isRandom);
    Task<> ChaingeTargetVillageToRandom();
    Task<> SwitchScreenAndBuildVillage(Task<PublicInventory> loadVillage);
    Task<> ResumeAiming();
    Task<PublicInventory> LoadRandomEnemyVillage();
    Task<PublicInventory> LoadLastRandomVillage();
    Task<PublicInventory> GetNextEnemyVillage(PublicInventory profile);
    static void SetUpLastRandomInventory(const PublicInventory& randomInventory);

    Ref<Animator> attackSymbol, shieldAnim;
    Ref<ParticleSystem> idleFX, smokeParticle;
    SoundHandle currectSound;
    Ref<VillagePreset> villageToAttack;
    PublicInventory selectedInventoryForAttack;
    /// Present while the player may aim, and paused while the target changes.
    std::shared_ptr<TapAwaiter> mainTapAwaiter;
    bool isChangingTarget = false;
    std::vector<Ref<Node>> aimInstances;
    int shoosedBuilding = 0;
    AttackPayload attackRequest;
};

}  // namespace Scripts
