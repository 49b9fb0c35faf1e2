/*
 * Plays a win of shields and settles what becomes of each one that arrives. Process opens the
 * stage in addCam, starts the launches and the fade of the backdrop side by side, and waits a
 * fixed time. Meanwhile OnShieldFXFinished gives a shield a free place in the toolbar or breaks
 * it, and the first break starts animatedSpinsTask. Process then looks for that task to decide
 * whether spins are still to be counted up.
 */
#include "slots/wins/shield_win_widget.h"

#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "slots/slot_machine_widget.h"
#include "ui/hud/top_toolbar_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(ShieldWin_Widget);

void ShieldWin_Widget::Start() {
    UIManager::Instance().Disable(UIWidget::ShieldWin_Widget);
    node->SetAsLastSibling();
}

void ShieldWin_Widget::OnShow() {
    background->color.a = 0;
    Widget::OnShow();
    showTransition.Fade(background, static_cast<float>(BGTransparency) / 255);
    shieldAppearSound.Play();
}

void ShieldWin_Widget::OnHide() {
    addCam.reset();
    Widget::OnHide();
}

Task<> ShieldWin_Widget::Process(std::int64_t lastWin) {
    // A task left from an earlier win would make the check after the delay see an overflow that
    // this win did not have.
    animatedSpinsTask.reset();
    addCam.emplace(shieldOne->layer, shieldParticleLayer, shieldParticleDistance);
    ShowSequence(lastWin);
    HideBackgroundDelayed();
    co_await Delay(showSequenceDuration);
    if (!animatedSpinsTask) co_return;

    const auto update = UpdateSpins(*animatedSpinsTask);
    // During auto spin the count runs on by itself; otherwise the caller is held until the spins
    // have been added.
    if (!SlotMachine_Widget::Find()->IsAutoSpin()) co_await update;
}

Task<> ShieldWin_Widget::ShowSequence(std::int64_t shieldsWin) {
    Launch(shieldOne);
    shieldFlySound.Play();
    co_await Delay(multiFirstDelay);
    // The first shield has already flown, so a win of 4 sends 3 more, and a win of 9 is held to 5
    // by the default cap. OnHide empties addCam, which ends the loop after the current delay.
    for (auto left = std::min(shieldsWin - 1, maxShieldsMultiNum); left > 0 && addCam; --left) {
        Launch(shieldMulti);
        co_await Delay(multiDelay);
    }
}

void ShieldWin_Widget::Launch(const Ref<Node>& shield) {
    // Where the toolbar is depends on the screen's shape, so the template cannot know the end of its path.
    addCam->Place(shield)->Get<ParticleSystem>()->path.back()->SetPosition(ShieldRowPosition());
}

Task<> ShieldWin_Widget::HideBackgroundDelayed() {
    co_await Delay(showBlackoutDuration);
    hideTransition.Fade(background, 0.0f);
}

void ShieldWin_Widget::OnShieldFXFinished() {
    const auto toolbar = UIManager::GetWidget<TopToolbar_Widget>(UIWidget::TopToolbar_Widget);
    if (const auto icon = toolbar->GetFirstFreeShield()) {
        shieldAddSound.Play();
        toolbar->ShowAnimatedShieldIcon(icon);
        return;
    }
    shieldBreakSound.Play();
    ShowShieldOverflow();
    if (!animatedSpinsTask) animatedSpinsTask = ShowOverflowSpins();
}

void ShieldWin_Widget::ShowShieldOverflow() {
    if (!addCam) return;
    const auto shards = addCam->Place(shieldOverFlow);
    shards->SetPosition(ShieldRowPosition());
    DynamicPool::Instance().Return(shards, shards->Get<ParticleSystem>()->duration);
}

Task<> ShieldWin_Widget::ShowOverflowSpins() {
    const auto machine = SlotMachine_Widget::Find();
    // Taken before the wait: 20 held and 25 fetched shows a gain of 5, and no gain shows nothing.
    const int before = Inventory::Instance().Spins;
    const auto fetched = co_await machine->InventoryUpdate().updateTask;
    if (fetched->Spins > before) co_await machine->ShowAnimatedWinSpins(fetched->Spins - before);
}

Task<> ShieldWin_Widget::UpdateSpins(Task<> label) {
    const auto machine = SlotMachine_Widget::Find();
    const int spin = machine->SpinNumber();
    co_await label;
    // A later spin has a fetch of its own, which holds a result that the reels have yet to show.
    if (machine->SpinNumber() == spin) machine->InventoryUpdateApply();
    machine->spinsAddSound.Play();
}

Vec3 ShieldWin_Widget::ShieldRowPosition() const {
    // The stage must exist here. ShowShieldOverflow checks it first, and ShowSequence does so
    // before each later launch.
    return addCam->PointUnder(UIManager::GetWidget<TopToolbar_Widget>(UIWidget::TopToolbar_Widget)->GetShieldsCapPos());
}

}  // namespace Scripts
