#pragma once

#include "backend/inventory/inventory_update_task.h"
#include "backend/records/spin.h"
#include "core/records/enums.h"
#include "core/tables/table.h"
#include "engine/graphics/camera.h"
#include "engine/tween/tween.h"
#include "ui/audio/sound_source.h"
#include "ui/motion/tween_transition.h"
#include "ui/widgets/widget.h"

namespace engine {
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace Scripts {

class MarqueeLights;
class ParticleCurveController;
class SlotSkin;
class SlotsManager;
struct PublicInventory;
struct Zandor;
template <class T>
struct AssetItem;

/// The slot machine's screen, and the flow of a spin from the press to the moment it is ready for the next one. The
/// server decides every outcome. The sources are in slots/machine/, one for each topic.
class SlotMachine_Widget : public Widget {
public:
    using SpinListener = std::function<Task<>(SpinPayload)>;

    /// That of the Game scene; empty until the interface is prepared.
    static Ref<SlotMachine_Widget> Find();

    // The spin
    /// Nobody waits for it. It does nothing while another spin runs, and offers more spins to a player who is short.
    Task<> Spin3();
    /// From the start of the reels to the end of the outcome, attack and raid included.
    bool IsSpinning() const { return isSpinning; }
    /// Longer than that: through what follows the outcome, up to the call that announces the spin's end to
    /// `onSpinEvent`, or through the offer of more spins.
    bool IsProcessingSpin() const { return isProcessSpin; }
    bool IsAutoSpin() const { return isAutoSpin; }
    void StopAutoSpin();
    /// Counts the spins begun, so that an effect which outlasts its spin can tell.
    int SpinNumber() const { return spinNumber; }

    /// Raised with the reward type when a spin has ended.
    Event<std::string> onSpinEvent;
    /// Each is awaited when its outcome has been announced, before it is played.
    Hook<Task<>()> onShieldCombo, onAttackCombo, onRaidCombo;
    /// The listeners are called after the outcome and awaited together. Throws for a key that is registered already.
    void AddOnSpinAwaiter(Ref<Object> key, SpinListener listener);
    void RemoveOnSpinAwaiter(const Ref<Object>& key);
    /// The listener is called as soon as the reply arrives, and awaited after the outcome.
    void SetupOnSpinTapEventAwaiter(Ref<Object> owner, SpinListener listener);
    void ClearOnSpinTapEventAwaiter() { onSpinTapEventAwaiter.Clear(); }

    /// The one fetch of the present spin, begun when its reply arrived.
    const InventoryUpdateTask& InventoryUpdate() const { return inventoryUpdate; }
    /// Stores that fetch's spins, coins and shields.
    Task<> InventoryUpdateApply();
    /// Keeps the present spin from doing so at its end.
    void CancelApplyInventoryData() { cancelApplyInventory = true; }

    // The controls
    void TrySubscribeButtonSpinCallbacks();
    void OnSpinButtonDown();
    void OnSpiButtonUp();
    bool canAutospin = true;
    void InitBetButton();
    void UpdateBetMult();
    void SetMult(int nextMult);
    void SetSpinsNumber(int oldValue, int newValue);
    void StartTimer();
    /// Seconds to the next refill, as of the counter's last update.
    std::int64_t TimerValue() const { return timerValue; }

    // Effects and looks
    bool IsShowingParticles() const { return isShowingParticles; }
    void SetWinParticlesStatus(bool isActive) { isShowingParticles = isActive; }
    /// Shows "+N" beside the spins counter, and finishes when it has gone.
    Task<> ShowAnimatedWinSpins(std::int64_t spinsCount);
    /// In screen pixels.
    Vec2 GetSotmachineScreenCenter() const;
    void ApplySkin(const std::shared_ptr<SlotSkin>& slotSkin);
    /// For authoring: stores the present pictures and rectangles in the skin.
    void ApplyToSkin(SlotSkin& slotSkin) const;

    Ref<SlotsManager> slotsManager;
    Ref<Node> slotsCanvasRect, slotmachineCenterAnchor, spinsNumberLightning;
    float autoSpinTimeScale = 1.3f;
    Ref<Label> winText;
    float hideWinTextTime = 0.3f, showWinTextTime = 0.3f;
    InGameSoundSource spinsAddSound, winAttackSound, spinButtonDownSound;

    Ref<Button> spinButton;
    /// The part that sinks: by `spinButtonOffset`, or by that share of it while the reels spin.
    Ref<Node> spinButtonTransform;
    float spinButtonOffset = 50, spinButtonOffset_PressedMP = 0.3f;
    TweenTransition spinButtonPress_down, spinButtonPress_up;
    Ref<Label> nonPressedSpinText, pressedSpinText, holdForAutospin;
    /// What `pressedSpinText` says during a press, and during autospin.
    std::string spinText, stopSpinText;

    Ref<Button> betMultButton;
    Ref<Label> betMultText, zd_betText;
    Ref<Image> backBet;
    Ref<Node> zd_betRoot;
    Ref<ParticleSystem> zd_betParticle;

    Ref<Label> spinsNumberText, additionalSpinsText;
    Ref<Node> progressRectTransform;
    float spinsPunchscaleValue = 0.3f, spinsPunchscaleDuration = 0.3f;
    int sizeOfFullSpinsText = 50;

    Ref<Label> winSpinsTextTemplate;
    /// The end point is measured from the start point.
    Ref<Node> winSpinsTextStartPoint, winSpinsTextEndPoint;
    Curve winSpinXCurve, winSpinYCurve, winSpinAlpha, winSpinScale;
    float winSpinForwardDuration = 0.3f, winSpinBackDelay = 0.5f, winSpinBackDuration = 0.3f;

    /// The raid target's panel. `zd_background` is the frame around `zd_icon`.
    Ref<Node> zd_root;
    Ref<Image> zd_icon, zd_background;
    Ref<Label> zd_name, zd_coinsAmount;
    float zd_HidedPos = -200;
    TweenTransition zd_Hide, zd_Show;

    Ref<Image> slotMachineImage, machineBG_Bottom_Back, machineBG_Bottom_Front;
    Ref<Image> winShieldImage, betRateImage, zandorImage, arrow;
    Ref<Node> zandorMask, zandorOffset, overlaysRoot;

    /// They grow livelier with every spin, and calm down when the player pauses.
    std::vector<Ref<ParticleCurveController>> particles;
    float particlesValueAddPerSpin = 0.2f, particlesValueRemission = 0.1f, particlesValueRemissionDelay = 1;
    Ref<MarqueeLights> lights;
    LayerMask coinParticleLayer;
    float coinParticleDistance = 10;

    FIELDS(slotsManager, slotsCanvasRect, slotmachineCenterAnchor, spinsNumberLightning, autoSpinTimeScale, winText,
           hideWinTextTime, showWinTextTime, spinsAddSound, winAttackSound, spinButtonDownSound, spinButton,
           spinButtonTransform, spinButtonOffset, spinButtonOffset_PressedMP, spinButtonPress_down, spinButtonPress_up,
           nonPressedSpinText, pressedSpinText, holdForAutospin, spinText, stopSpinText, betMultButton, betMultText,
           zd_betText, backBet, zd_betRoot, zd_betParticle, spinsNumberText, additionalSpinsText, progressRectTransform,
           spinsPunchscaleValue, spinsPunchscaleDuration, sizeOfFullSpinsText, winSpinsTextTemplate,
           winSpinsTextStartPoint, winSpinsTextEndPoint, winSpinXCurve, winSpinYCurve, winSpinAlpha, winSpinScale,
           winSpinForwardDuration, winSpinBackDelay, winSpinBackDuration, zd_root, zd_icon, zd_background, zd_name,
           zd_coinsAmount, zd_HidedPos, zd_Hide, zd_Show, slotMachineImage, machineBG_Bottom_Back,
           machineBG_Bottom_Front, winShieldImage, betRateImage, zandorImage, arrow, zandorMask, zandorOffset,
           overlaysRoot, particles, particlesValueAddPerSpin, particlesValueRemission, particlesValueRemissionDelay,
           lights, coinParticleLayer, coinParticleDistance)

    void OnAwake() override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Spin;

    // spin_flow.cpp
    static int SpinCost();
    static bool IsShortOfSpins();
    /// Yields the reward type.
    Task<std::string> PlaySpin();
    Task<> StartReels();
    Task<Spin> AskServer();
    Task<> StopReels(SpinPayload reply);
    Task<> AwaitListeners(Spin spin);
    Task<> AfterLastSpin();
    Task<> ShowSpinsOffer();
    Task<PublicInventory> GetZandorForAttack();
    void RecoverFromFailedSpin();
    InventoryUpdateTask Fetched(InventoryFlags flags) const;

    // spin_outcomes.cpp
    Task<> PlayOutcome(Spin spin);
    void WinCoins(std::int64_t coins);
    Task<> WinSpins(std::int64_t spins);
    Task<> WinShields(std::int64_t shields);
    Task<> WinAttack(Spin spin);
    Task<> WinRaid(Spin spin);
    Task<> ShowBurstFX(float duration, const AssetItem<Node>* fx, const TableSoundItem<InGameSoundSource>* soundFx);
    void ShowWin(Resource resource, std::int64_t amount = 0);
    void ShowLastWin();
    void HideWin();

    // spin_controls.cpp
    void WatchForAutospinHold();
    void SetSpinButtonValue(float value);
    void ShowCaption(bool isPressed);
    void RestoreBet();

    // spins_counter.cpp
    void StartSpinsCounter();
    void UpdateAdditionalSpinsText(int value);
    Task<> TimerTask(CancellationToken token);

    // raid_target.cpp
    Task<> OnZandorLoad(std::shared_ptr<Zandor> old, std::shared_ptr<Zandor> target);

    void UpdateParticles();

    bool isProcessSpin = false;
    bool isSpinning = false;
    bool isAutoSpin = false;
    bool isShowingParticles = false;
    bool cancelApplyInventory = false;
    int spinNumber = 0;
    InventoryUpdateTask inventoryUpdate;
    Hook<Task<>(SpinPayload)> onSpinTapEventAwaiter;
    std::vector<std::pair<Ref<Object>, SpinListener>> onSpinAwaiters;

    bool isSpinButtonCallbacksSubscribed = false;
    bool isCanCheckForSpinPressForAutospin = false;
    float spinPressingTime = 0;
    Vec2 spinButtonPosition{0};
    Tween SpinBtnTween;

    float progressLength = 0;
    std::int64_t timerValue = 0;
    CancellationSource timerCancellationToken;

    bool isChangingZandor = false;
    bool firstTime = true;
    CancellationSource zandorChange;

    float particlesValue = 0;
    float spinTimer = 0;
};

}  // namespace Scripts
