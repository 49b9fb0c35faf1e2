/*
 * Moves the screen between the slot machine and another player's village, for both attacks and
 * raids. A visit starts with BeginVisit, borrows the effect camera, hides the toolbar and slot
 * machine, and shows the enemy village; SwitchScreenBack returns behind a still picture.
 * isVisiting links the two ends: while it is set, OnHide has to restore the slot machine itself.
 * ShowSlotMachine also gives back the borrowed camera, so both ways out go through it.
 */
#include "combat/combat_widget.h"

#include "backend/request_manager.h"
#include "core/async/awaiters.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "engine/animation/animator.h"
#include "slots/events/balloons/tap_event_widget.h"
#include "slots/slot_machine_widget.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"
#include "village/model/village_preset.h"
#include "village/overlay/village_widget.h"

namespace Scripts {
namespace {

/// Long enough for the player's own village to be rebuilt behind the still.
constexpr float kRebuildSeconds = 0.2f;

constexpr std::array kSlotMachineWidgets{UIWidget::SlotMachine_Widget,    UIWidget::TopToolbar_Widget,
                                         UIWidget::Coins_Widget,          UIWidget::EventProgressBar_Widget,
                                         UIWidget::TapEvent_Widget,       UIWidget::PetsButton_Widget,
                                         UIWidget::FreeSpinsButton_Widget};

Vec2 RootCanvasSize() { return UIManager::Instance().RootCanvasTransform->Size(); }

}  // namespace

// A widget whose node does not exist counts as not showing.
bool CombatWidget::IsAnyShowing() {
    return std::ranges::any_of(std::array{UIWidget::Attack_Widget, UIWidget::Raid_Widget}, [](UIWidget id) {
        const auto widget = UIManager::GetWidgetNode(id);
        return widget && widget->IsActiveInHierarchy();
    });
}

void CombatWidget::Start() {
    UIManager::Instance().Disable(id);
    node->SetAsLastSibling();
    // ShowBackground clears the colour before each fade, so the designed alpha has to be recorded
    // here as its target.
    backgroundAlpha = background->color.a;
    bottomBetPos = bottomBetRoot->AnchoredPosition();
    bragRateTextStartColor = bragRateText->color;
    connectFBButton->onClick.Add(this, &CombatWidget::ConnectFB);
}

void CombatWidget::OnHide() {
    Widget::OnHide();
    // The flag is cleared whatever follows. After a regular return it is already false and nothing
    // is left to undo; during a relogin the restoring below is skipped.
    if (!std::exchange(isVisiting, false) || *RequestManager::IsReloginRunning) return;
    // A visit cut short between closing and opening would otherwise leave the shutter over the
    // screen.
    fade_1->SetActive(false);
    BuildingManager::Instance().SetSelfVillage();
    ShowSlotMachine();
    ShowToolbar();
}

void CombatWidget::BeginVisit() {
    isVisiting = true;
    // The inventory holds an index into the table of multipliers, not the multiplier: with a table
    // of 1, 2, 3, index 2 gives 3.
    mul = GameParams::Instance().BET_MULTIPLIERS.at(Inventory::Instance().betMultiplier);
    // The last return slid the widget a full canvas width to the right, so it has to come back to
    // the middle.
    node->SetAnchoredPosition({0, 0});
    screenshot->node->SetActive(false);
    clouds->SetActive(false);
}

void CombatWidget::BorrowCamera() {
    add_camera = AddCamManager::Instance().Get(addCamLayer, addCamMask, camOffset, true, true);
}

// Needs the camera from BorrowCamera. The distance is the depth in front of that camera at which
// the point is taken.
Vec3 CombatWidget::SlotMachineCenter(float distance) const {
    return add_camera->camera->ScreenToWorldPoint({SlotMachine_Widget::Find()->GetSotmachineScreenCenter(), distance});
}

Tween CombatWidget::HideToolbar() const {
    return UIManager::Instance().RootTransition(UIManager::Section::Toolbar, {0, 0}, {0, RootCanvasSize().y},
                                                toolbarShowHideTransition);
}

Tween CombatWidget::ShowBackground(const TweenTransition& transition) const {
    background->node->SetActive(true);
    // Starting from clear black makes the fade the same whether or not an earlier one was
    // finished.
    background->color = {0, 0, 0, 0};
    return transition.Fade(background, backgroundAlpha);
}

Task<> CombatWidget::GrowthShutter() {
    fade_0->SetLocalScale(0);
    fade_0->SetActive(true);
    co_await TweenScale(fade_0, 1, switchDuration / 2);
    // The frame's opening is shut before the first piece goes, so that the frame covers the screen
    // from the moment CloseShutter turns it on.
    fade_1->SetSizeDelta({0, 0});
    fade_0->SetActive(false);
}

void CombatWidget::HideSlotMachine() const {
    for (const auto widget : kSlotMachineWidgets) {
        // The balloons leave in their own time.
        if (widget != UIWidget::TapEvent_Widget) UIManager::Instance().Disable(widget);
    }
    background->node->SetActive(false);
    clouds->SetActive(true);
}

Task<> CombatWidget::HideBalloons() {
    const auto balloons = UIManager::GetWidget<TapEvent_Widget>(UIWidget::TapEvent_Widget);
    co_await balloons->DownscaleAllBalloons();
    UIManager::Instance().Disable(UIWidget::TapEvent_Widget);
    // Scaled back up only once the widget is disabled, so the balloons are full size when
    // ShowSlotMachine enables it again without being seen to grow now.
    balloons->UpscaleAllBalloons();
}

void CombatWidget::ShowEnemyVillage(const Ref<VillagePreset>& village, const PublicInventory& owner) {
    village->SetValues({owner.buildingsLevels, owner.buildingsBroken});
    UIManager::GetWidget<Village_Widget>(UIWidget::Village_Widget)->SetVilage(village, true);
    UIManager::Instance().CameraToVillage();
}

void CombatWidget::Quake(const Ref<VillagePreset>& village) const {
    constexpr int kJoltsPerSecond = 22;
    ShakePosition(village->node, quakeDuration, {0, quakePower, 0}, kJoltsPerSecond);
}

Task<> CombatWidget::SwitchScreenBack() {
    // The picture must be taken before SetSelfVillage, while the camera still sees the target's
    // village.
    screenshot->sprite = Camera::Main()->RenderToSprite();
    // The widget may keep to the safe area, but the still is of the whole screen.
    screenshot->node->SetSize(RootCanvasSize());
    screenshot->node->SetPosition(UIManager::Instance().RootCanvasTransform->Position());
    screenshot->node->SetActive(true);
    clouds->SetActive(false);
    BeginOverrideSort(1);
    BuildingManager::Instance().SetSelfVillage();
    co_await Awaiters::DelaySeconds(kRebuildSeconds);

    // From here the return counts as done. Were the flag still set, hiding the widget during the
    // slide would run the restoring in OnHide a second time.
    isVisiting = false;
    ShowSlotMachine();
    co_await screenHideTransition.Slide(node, {RootCanvasSize().x, 0});
    EndOverrideSort();
    // Lets go of the full-screen picture, which is of no use once it has left the screen.
    screenshot->sprite = {};
    co_await ShowToolbar();
}

// Enables the balloons' widget as well, which HideSlotMachine leaves to HideBalloons.
void CombatWidget::ShowSlotMachine() const {
    for (const auto widget : kSlotMachineWidgets) UIManager::Instance().Enable(widget);
    UIManager::Instance().CameraToSlotmachine();
    AddCamManager::Instance().Return(add_camera);
}

Tween CombatWidget::ShowToolbar() const {
    return UIManager::Instance().RootTransition(UIManager::Section::Toolbar, {0, RootCanvasSize().y}, {0, 0},
                                                toolbarShowHideTransition);
}

void CombatWidget::PlayAnimation(const Ref<Animator>& anim, std::string_view name, float time) {
    // A clip of 3 seconds asked to last 1.5 plays at speed 2. The time is a divisor, so it must
    // not be zero.
    anim->speed = anim->Length(name) / time;
    anim->Play(name);
}

// Playback starts at the call, even before the result is awaited. The wait runs on the given time
// and does not ask the animator whether the clip has ended.
Task<> CombatWidget::WaitAnimation(const Ref<Animator>& anim, std::string_view name, float time) {
    PlayAnimation(anim, name, time);
    return Awaiters::DelaySeconds(time);
}

}  // namespace Scripts
