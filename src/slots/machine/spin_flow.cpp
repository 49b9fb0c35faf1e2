/*
 * Runs a spin from the charge to the last listener. Spin3 is the entry: it refuses to overlap
 * itself, checks the balance, awaits PlaySpin, and then either starts the next autospin or closes
 * with offers. PlaySpin keeps a strict order: reels start, the server is asked, reels stop on its
 * reply, settled balances are applied, the outcome plays, and the listeners are awaited. The
 * fetched inventory sits in inventoryUpdate and is applied in slices, so that won shields and
 * spins can wait for the animation that adds them.
 */
#include "backend/facebook/facebook_manager.h"
#include "backend/request_manager.h"
#include "core/analytics/current_level_data.h"
#include "core/order/ordered_execution.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "engine/tasks/combine.h"
#include "shop/offers/instant_offer_popups.h"
#include "shop/offers/special_offer_settings.h"
#include "slots/machine/spin.h"
#include "slots/reels/slots_manager.h"
#include "slots/slot_machine_widget.h"
#include "social/invites/invite_tuks_popup.h"
#include "social/rewards/connect_with_fb_popup.h"
#include "tutorial/first_play/mandatory_tutorial.h"
#include "village/building_manager.h"

namespace Scripts {

namespace {

constexpr auto kSpinBalances = InventoryFlags::spins | InventoryFlags::coins | InventoryFlags::shields;
/// A player who has just been taught the game is left in peace for so long.
constexpr double kSecondsWithoutOffers = 20;

/// What can be shown as soon as the reels stop, since the outcome has no animation that adds to it.
InventoryFlags BalancesSettledByReels(std::string_view rewardType) {
    // Shields are held back for WinShields to apply; spins wait for the closing
    // InventoryUpdateApply or, under autospin, for WinShields.
    if (rewardType == "SHIELD") return InventoryFlags::coins;
    // A visit skips the closing apply, and an earlier fetch that came in after the tap has undone the charge.
    if (rewardType == "ATTACK" || rewardType == "RAID") return kSpinBalances;
    // A spin whose reply was lost may have won a shield.
    return InventoryFlags::coins | InventoryFlags::shields;
}

}  // namespace

Task<> SlotMachine_Widget::Spin3() {
    if (isProcessSpin) co_return;
    auto processing = Hold(isProcessSpin);
    if (IsShortOfSpins()) {
        if (isAutoSpin) StopAutoSpin();
        if (!*MandatoryTutorial::IsInProcess) co_await ShowSpinsOffer();
        co_return;
    }

    std::string rewardType;
    try {
        rewardType = co_await PlaySpin();
    } catch (const std::exception&) {
        // While a relogin runs, the reels and balances are left alone; the exception goes on to
        // the caller either way.
        if (!*RequestManager::IsReloginRunning) RecoverFromFailedSpin();
        throw;
    }

    if (isAutoSpin) {
        onSpinEvent(rewardType);
        // Must come before the call below, which would otherwise find isProcessSpin set and return
        // at once.
        processing.Release();
        Spin3();
    } else {
        co_await AfterLastSpin();
        processing.Release();
        onSpinEvent(rewardType);
    }
}

int SlotMachine_Widget::SpinCost() {
    return GameParams::Instance().BET_MULTIPLIERS.at(Inventory::Instance().betMultiplier);
}

// At least one spin is needed whatever the cost: a multiplier of 5 with 4 spins left is short, and
// so is 0 with none.
bool SlotMachine_Widget::IsShortOfSpins() { return Inventory::Instance().Spins < std::max(1, SpinCost()); }

Task<std::string> SlotMachine_Widget::PlaySpin() {
    const auto spinning = Hold(isSpinning);
    ++spinNumber;
    co_await StartReels();
    const auto spin = co_await AskServer();
    co_await StopReels(spin.reply);
    const auto settled = Fetched(BalancesSettledByReels(spin.reply.rewardType));
    settled.ApplyToInventory();
    settled.ApplyToVisual();

    // Reset before the outcome, since WinShields, WinAttack and WinRaid set it to skip the closing
    // apply.
    cancelApplyInventory = false;
    co_await PlayOutcome(spin);
    co_await AwaitListeners(spin);
    // Awaited, or a slow fetch would land in the next spin and undo its charge.
    if (!cancelApplyInventory) co_await InventoryUpdateApply();
    spinTimer = particlesValueRemissionDelay;
    co_return spin.reply.rewardType;
}

Task<> SlotMachine_Widget::StartReels() {
    slotsManager->currentTimeScale = isAutoSpin ? autoSpinTimeScale : 1;
    if (!isAutoSpin) {
        if (canAutospin) isCanCheckForSpinPressForAutospin = true;
        HideWin();
    }
    slotsManager->SelectSlotPattern();
    spinTimer = particlesValueRemissionDelay;
    particlesValue = std::min(particlesValue + particlesValueAddPerSpin, 1.0f);

    auto& balance = Inventory::Instance().Spins;
    // Charged before the server has answered: 50 spins at a multiplier of 5 show 45 at once. The
    // fetched balance replaces this later.
    balance.SetValue(balance - SpinCost());
    return slotsManager->BeginVisualSpin();
}

Task<SlotMachine_Widget::Spin> SlotMachine_Widget::AskServer() {
    Spin spin;
    spin.reply = co_await RequestManager::Instance().Spin();
    spin.tapEvent = onSpinTapEventAwaiter(spin.reply);
    ++CurrentLevelData::Current().numberOfSpins;
    inventoryUpdate = InventoryUpdateTask(kSpinBalances | InventoryFlags::lastSpinTickTs, false, false);
    // Applied at once, as its change event restarts the refill countdown.
    Fetched(InventoryFlags::lastSpinTickTs).ApplyToInventory();

    // Not awaited, so the target and its village load while the reels still turn; WinAttack hands
    // the task on.
    if (spin.reply.rewardType == "ATTACK") spin.attackTarget = GetZandorForAttack();
    if (spin.reply.rewardType == "RAID") {
        co_await Inventory::Instance().LoadZandor();
        spin.raid = RequestManager::Instance().Raid();
        // StopReels comes after this, so the reels turn on until the change is over.
        co_await WaitUntil([this] { return !isChangingZandor; });
    }
    co_return spin;
}

Task<> SlotMachine_Widget::StopReels(SpinPayload reply) {
    co_await slotsManager->UntilSpinCompleted(std::move(reply));
    if (isAutoSpin) {
        // The last win stays up for as long as it can.
        co_await slotsManager->StopVisualSpin([this] { HideWin(); }, hideWinTextTime);
    } else {
        co_await slotsManager->StopVisualSpin({}, 0);
    }
}

Task<> SlotMachine_Widget::AwaitListeners(Spin spin) {
    co_await spin.tapEvent;
    std::vector<Task<>> listeners;
    // Loops over a copy, so a listener may add or remove entries while it is being started.
    for (const auto& [owner, listener] : std::vector(onSpinAwaiters)) {
        if (owner) listeners.push_back(listener(spin.reply));
    }
    co_await WhenAll(listeners);
}

Task<> SlotMachine_Widget::AfterLastSpin() {
    // Fifteen seconds after the tutorial's end only the balances are refreshed; at twenty or more
    // the offers may appear.
    if (Time::Now() - *MandatoryTutorial::EndTutorialTime < kSecondsWithoutOffers) {
        co_await InventoryUpdateTask::Update(InventoryFlags::spins | InventoryFlags::coins, true, true);
    } else if (Inventory::Instance().HasFinishedTutorial("MANDATORY_TUTORIAL") && IsShortOfSpins()) {
        co_await ShowSpinsOffer();
    }
}

Task<> SlotMachine_Widget::ShowSpinsOffer() {
    if (Inventory::Instance().HasFinishedTutorial("MANDATORY_TUTORIAL")) {
        OrderedExecution::AddToOrder({InstantOfferSpins_Popup::Initialize()});
    }
    if (!FacebookManager::Instance().isLoggedIn()) OrderedExecution::AddToOrder({ConnectWithFB_Popup::Initialize()});
    OrderedExecution::AddToOrder({InviteTuks_Popup::Initialize()});
    co_await SpecialOfferSettings::Instance().GetAndSetupSpecialOffers(SpecialOfferPlace::lowspin);
    OrderedExecution::AddToOrder(SpecialOfferSettings::Instance().GetSpecialOfferPopups());
    OrderedExecution::StartTasks();
}

Task<PublicInventory> SlotMachine_Widget::GetZandorForAttack() {
    const PublicInventory target = co_await RequestManager::Instance().GetZandorForAttack();
    co_await BuildingManager::Instance().PreloadVillage(target.location.value_or(0), true);
    co_return target;
}

void SlotMachine_Widget::RecoverFromFailedSpin() {
    slotsManager->Abort();
    StopAutoSpin();
    // Asking again replaces the charge taken by StartReels with the balance the server holds.
    InventoryUpdateTask::Update(kSpinBalances | InventoryFlags::lastSpinTickTs, true, true);
}

InventoryUpdateTask SlotMachine_Widget::Fetched(InventoryFlags flags) const {
    auto part = inventoryUpdate;
    // Narrows the copy only, leaving the stored update whole for later slices.
    part.flags = flags;
    return part;
}

Task<> SlotMachine_Widget::InventoryUpdateApply() {
    return WhenAll({Fetched(InventoryFlags::spins).ApplyToVisual(), Fetched(kSpinBalances).ApplyToInventory()});
}

}  // namespace Scripts
