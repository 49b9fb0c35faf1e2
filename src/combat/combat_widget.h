#pragma once

#include "core/async/tap_awaiter.h"
#include "ui/effects/add_cam_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/ui_widget.h"
#include "ui/widgets/widget.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Scripts {

class VillagePreset;
struct ForShareGifts;
struct PublicInventory;

/// What an attack and a raid have in common: the way to another player's village and back, taps on that village, the
/// plates that multiply a win, and the brag. The widget is hidden except while the spin flow runs it.
class CombatWidget : public Widget, public IClickCallback, public PointerHandler {
public:
    /// The shutter: the first piece grows to cover the screen, the second is a frame whose opening grows.
    Ref<Node> fade_0, fade_1;
    float switchDelay = 1;
    float switchDuration = 0.2f;
    /// The veil behind the symbol.
    Ref<Image> background;
    /// Shows the target's village on the way back.
    Ref<Image> screenshot;
    Ref<Node> clouds;
    TweenTransition toolbarShowHideTransition, screenHideTransition;

    /// The target's plate.
    Ref<Node> userRoot;
    Ref<Image> userIcon;
    Ref<Label> userName;

    Ref<Node> topBetRoot;
    Ref<Label> topBetText;
    float topTextShownPos = 0, topTextHidedPos = 0;
    TweenTransition topBetShowTransition, topBetHideTransition;

    /// Waits behind the result, rises to the top anchor and lands on the amount, where the hide anchor has a burst.
    Ref<Node> bottomBetRoot;
    Ref<Label> bottomBetText;
    Ref<Node> bottomBetTopAnchor, bottomBetHideAnchor;
    TweenTransition bottomBetToTopTransition, bottomBetHideTransition;
    /// The colours that a multiplied amount runs through.
    std::vector<Color> betGradient;
    int betGradientRepeat = 0;
    float betGradientDuration = 0;

    Ref<Button> connectFBButton;
    Ref<Label> bragRateText;

    /// Of the camera that draws the symbol over the interface.
    int addCamLayer = 0;
    LayerMask addCamMask;
    Vec2 camOffset{0};

    /// How far a blow shakes the village up and down, and for how long.
    float quakePower = 0, quakeDuration = 0;
    InGameSoundSource tap, uiPlates, transitBack;

    FIELDS(fade_0, fade_1, switchDelay, switchDuration, background, screenshot, clouds, toolbarShowHideTransition,
           screenHideTransition, userRoot, userIcon, userName, topBetRoot, topBetText, topTextShownPos, topTextHidedPos,
           topBetShowTransition, topBetHideTransition, bottomBetRoot, bottomBetText, bottomBetTopAnchor,
           bottomBetHideAnchor, bottomBetToTopTransition, bottomBetHideTransition, betGradient, betGradientRepeat,
           betGradientDuration, connectFBButton, bragRateText, addCamLayer, addCamMask, camOffset, quakePower,
           quakeDuration, tap, uiPlates, transitBack)

    /// An attack or a raid is on the screen.
    static bool IsAnyShowing();

    /// Puts the slot machine back at once when a failure has cut the visit short.
    void OnHide() override;
    void OnPointerClick(const PointerEvent& event) override { OnClick(event); }

protected:
    struct BragOffer {
        Ref<Button> button;
        Ref<Image> coins;
        /// The bonus, as a share of the win.
        float rate = 0;
    };

    explicit CombatWidget(UIWidget id) : id(id) {}
    void Start() override;

    /// Undoes the last way back and reads the bet.
    void BeginVisit();
    void BorrowCamera();
    /// Where the effect camera sees the middle of the slot machine.
    Vec3 SlotMachineCenter(float distance) const;
    Tween HideToolbar() const;
    Tween ShowBackground(const TweenTransition& transition) const;
    Task<> GrowthShutter();
    void HideSlotMachine() const;
    Task<> HideBalloons();
    static void ShowEnemyVillage(const Ref<VillagePreset>& village, const PublicInventory& owner);
    void Quake(const Ref<VillagePreset>& village) const;
    /// Slides a still of the target's village off the slot machine, with the player's own village rebuilt.
    Task<> SwitchScreenBack();

    /// Both stretch the clip to last `time` seconds.
    static void PlayAnimation(const Ref<Animator>& anim, std::string_view name, float time);
    static Task<> WaitAnimation(const Ref<Animator>& anim, std::string_view name, float time);

    /// Puts the bottom plate back behind the result, with a new text.
    void ResetBottomPlate(std::string text) const;
    /// Shrinks the bottom plate into the amount, with a burst.
    void LandBottomPlate(const InGameSoundSource& sound) const;
    Tween CycleColors(std::function<void(Color)> show);

    /// Offers the brag to a player who is connected to Facebook, and the connection to any other.
    void SetUpBrag() const;
    /// The callback for a share, which may come after a relogin.
    std::function<void()> BragCallback();
    /// Collects and credits the share's coins. Nothing when the server's gifts are of other kinds only.
    Task<std::optional<std::int64_t>> CollectBragBonus();
    virtual BragOffer Brag() const = 0;
    virtual Task<> UpdateWinResult() = 0;

    /// The bet multiplier.
    int mul = 1;
    std::shared_ptr<AddCamManager::AdditionalCamera> add_camera;

private:
    void ShowSlotMachine() const;
    Tween ShowToolbar() const;
    void ConnectFB();
    void OnSuccessBrag();
    void SetBragAvailable(bool isAvailable) const;

    UIWidget id;
    bool isVisiting = false;
    float backgroundAlpha = 0;
    Vec2 bottomBetPos{0};
    Color bragRateTextStartColor;
};

}  // namespace Scripts
