/*
 * Plays what a stopped spin has won. PlayOutcome celebrates the matching reels and picks a method
 * by reward type; the methods show the caption, count the win in CurrentLevelData and, apart from
 * coins, open a widget and wait for it. Guards close the widgets and bring the music back when a
 * method ends. WinShields under autospin, WinAttack and WinRaid set cancelApplyInventory, which
 * tells PlaySpin to leave out its closing apply.
 */
#include "backend/hooks.h"
#include "combat/attack/attack_widget.h"
#include "combat/raid/raid_widget.h"
#include "core/analytics/current_level_data.h"
#include "core/format/int_extension.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"
#include "slots/machine/marquee_lights.h"
#include "slots/machine/spin.h"
#include "slots/reels/slots_manager.h"
#include "slots/reels/slots_mode.h"
#include "slots/slot_machine_widget.h"
#include "slots/wins/effect_stage.h"
#include "slots/wins/shield_win_widget.h"
#include "slots/wins/spins_getting_widget.h"
#include "ui/audio/sound_manager.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {

std::string WinCaption(Resource resource, std::int64_t amount) {
    // A win of 3 shields reads "3  SHIELDS" and a single one "SHIELD"; zero coins give an empty
    // caption.
    switch (resource) {
        case Resource::COIN: return amount > 0 ? IntExtension::GetCoinsFormated(amount) : "";
        case Resource::SPIN: return fmt::format("{} spins", amount);
        case Resource::SHIELD: return amount > 1 ? fmt::format("{}  SHIELDS", amount) : "SHIELD";
        case Resource::ATTACK: return "ATTACK";
        case Resource::RAID: return "RAID";
        case Resource::NONE: break;
    }
    return {};
}

/// Shows an outcome's widget for as long as the guard lives.
Guard PresentOutcome(UIWidget id) {
    const Ref<UIManager> ui = &UIManager::Instance();
    ui->Enable(id);
    return Finally([ui, id] { ui->Disable(id); });
}

/// Brings the main theme back when the guard ends.
Guard ReturnToMainTheme() {
    return Finally([] { SoundManager::Instance().PlayMusic(SoundManager::MusicTheme::Main); });
}

}  // namespace

// Not a coroutine itself: it hands back the task of the chosen method, or an empty one for coins
// and for no win, which leave nothing to wait for.
Task<> SlotMachine_Widget::PlayOutcome(Spin spin) {
    if (slotsManager->CelebrateWin()) lights->Flash();
    const auto& type = spin.reply.rewardType;
    if (type == "SHIELD") return WinShields(spin.reply.reward);
    if (type == "SPIN") return WinSpins(spin.reply.reward);
    if (type == "ATTACK") return WinAttack(std::move(spin));
    if (type == "RAID") return WinRaid(std::move(spin));
    if (type == "COIN") {
        WinCoins(spin.reply.reward);
    } else {
        // Any type not named above, an empty one included, counts as a spin without income.
        ++CurrentLevelData::Current().incomeFail;
    }
    return {};
}

void SlotMachine_Widget::WinCoins(std::int64_t coins) {
    // Left unawaited, so the flow goes on while the burst plays; isShowingParticles covers that
    // time.
    ShowBurstFX(slotsManager->currentMode->showWinDuration, slotsManager->spinFX, slotsManager->soundFx);
    ShowWin(Resource::COIN, coins);
    CurrentLevelData::Current().incomeGold += coins;
}

Task<> SlotMachine_Widget::WinSpins(std::int64_t spins) {
    ShowWin(Resource::SPIN, spins);
    CurrentLevelData::Current().incomeSpins += spins;
    ++CurrentLevelData::Current().incomeSpinsX3;

    // Held to the end of the method, so the widget stays open through Process and closes even if
    // it throws.
    const auto shown = PresentOutcome(UIWidget::SpinsGetting_Widget);
    co_await UIManager::GetWidget<SpinsGetting_Widget>(UIWidget::SpinsGetting_Widget)->Process();
    spinsAddSound.Play();
}

Task<> SlotMachine_Widget::WinShields(std::int64_t shields) {
    ShowWin(Resource::SHIELD, shields);
    ++CurrentLevelData::Current().incomeShield;
    co_await onShieldCombo();

    auto shown = PresentOutcome(UIWidget::ShieldWin_Widget);
    co_await UIManager::GetWidget<ShieldWin_Widget>(UIWidget::ShieldWin_Widget)->Process(shields);
    // Closes the widget before the balances are put right, not at the end of the method.
    shown.Release();
    // A pushed message may have shown the won shields before they landed, and each landing adds one more.
    co_await Fetched(InventoryFlags::shields).ApplyToInventory();
    BackendHooks::Get().ShowShields(Inventory::Instance().Shields);
    if (isAutoSpin) {
        // PlaySpin then skips InventoryUpdateApply, so the spins have to be applied below; the
        // coins were settled when the reels stopped.
        cancelApplyInventory = true;
        // Autospin does not wait for the "+N" label, but its next spin must start from the true balance.
        co_await Fetched(InventoryFlags::shields | InventoryFlags::spins).ApplyToInventory();
    }
}

Task<> SlotMachine_Widget::WinAttack(Spin spin) {
    Logger::Log("Attack Log 1");
    ShowWin(Resource::ATTACK);
    ++CurrentLevelData::Current().incomeAttack;
    Logger::Log("Attack Log 2");
    co_await onAttackCombo();
    Logger::Log("Attack Log 3");

    winAttackSound.Play().OnComplete(this,
                                     [] { SoundManager::Instance().PlayMusic(SoundManager::MusicTheme::Special); });
    const auto shown = PresentOutcome(UIWidget::Attack_Widget);
    // Declared after `shown`, so it is destroyed first: the main theme is asked for before the
    // widget closes.
    const auto music = ReturnToMainTheme();
    Logger::Log("Attack Log 4");
    // Takes the task started by AskServer, which may still be loading.
    co_await UIManager::GetWidget<Attack_Widget>(UIWidget::Attack_Widget)->Process(spin.attackTarget);
    Logger::Log("Attack Log 5");
    // The balances of an attack were all applied when the reels stopped, so the closing apply has
    // nothing to add.
    cancelApplyInventory = true;
    Logger::Log("Attack Log 6");
}

Task<> SlotMachine_Widget::WinRaid(Spin spin) {
    Logger::Log("Raid Log 1");
    ShowWin(Resource::RAID);
    ++CurrentLevelData::Current().incomeRaid;
    Logger::Log("Raid Log 2");
    co_await onRaidCombo();
    Logger::Log("Raid Log 3");

    const auto shown = PresentOutcome(UIWidget::Raid_Widget);
    const auto music = ReturnToMainTheme();
    Logger::Log("Raid Log 4");
    co_await UIManager::GetWidget<Raid_Widget>(UIWidget::Raid_Widget)->Process(spin.raid);
    Logger::Log("Raid Log 5");
    cancelApplyInventory = true;
    Logger::Log("Raid Log 6");
}

Task<> SlotMachine_Widget::ShowBurstFX(float duration, const AssetItem<Node>* fx,
                                       const TableSoundItem<InGameSoundSource>* soundFx) {
    // UntilSpinCompleted began the loading. An effect that is not ready by now is dropped along
    // with its sound.
    if (!fx || !fx->IsLoaded()) co_return;
    const auto showing = Hold(isShowingParticles);
    const EffectStage stage(fx->GetValue()->layer, coinParticleLayer, coinParticleDistance);
    const auto burst = stage.Place(fx->GetValue());
    if (soundFx) soundFx->value.Play();
    co_await Delay(duration);
    DynamicPool::Instance().Return(burst);
}

void SlotMachine_Widget::ShowWin(Resource resource, std::int64_t amount) {
    winText->SetText(WinCaption(resource, amount));
    // A HideWin still running would go on shrinking the new caption.
    KillTweens(winText->node);
    TweenScale(winText->node, 1, showWinTextTime).SetEase(Ease::OutBack);
}

void SlotMachine_Widget::HideWin() {
    KillTweens(winText->node);
    TweenScale(winText->node, 0, hideWinTextTime);
}

void SlotMachine_Widget::ShowLastWin() {
    const auto& inventory = Inventory::Instance();
    const Resource last = inventory.LastWinResource;
    // Attacks, raids and losses leave the text untouched.
    if (last == Resource::COIN || last == Resource::SPIN || last == Resource::SHIELD) {
        winText->SetText(WinCaption(last, inventory.LastWin));
    }
}

}  // namespace Scripts
