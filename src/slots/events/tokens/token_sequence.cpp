/*
 * Plays the show for the tokens won in a spin and presents the prizes it collects. OnSpin turns
 * the symbol count into tokens, and ResultSequence runs the rest in order: flight, server refresh
 * if a tier is reached, bar, rewards popup, inventory update. BarSequence advances currentTier and
 * tokensCount by prediction and gathers prizes in collectedRewards, which ShowCollectedRewards
 * empties.
 */
#include "core/async/button_awiter.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "engine/particles/particle_system.h"
#include "engine/tasks/combine.h"
#include "slots/events/tokens/event_progress_bar_widget.h"
#include "slots/events/tokens/token_event_behaviour.h"
#include "slots/slot_machine_widget.h"
#include "ui/rewards/reward_popup.h"

namespace Scripts {

Task<> TokenEventBehaviour::OnSpin(const SpinPayload& spin) {
    const auto symbols = std::ranges::count(spin.slotsCombination, token);
    if (symbols == 0 || spinAtLaunch == slotMachine->SpinNumber()) return {};
    const int bet = GameParams::Instance().BET_MULTIPLIERS.at(Inventory::Instance().betMultiplier);
    // With balances 1, 3 and 10, two symbols at a bet of 5 bring 3 * 5 = 15 tokens.
    return ResultSequence(tokensBalance.at(symbols - 1) * bet);
}

Task<> TokenEventBehaviour::ResultSequence(int reward) {
    FlyTokens(reward);
    co_await Delay(barSequenceDelay);

    // The server decides on the bonus when it pays, however long the bar takes afterwards.
    const bool paysBonus = IsRewardManiaOpen();
    if (CurrentTokens() + reward >= CurrentCap() && !co_await Refresh()) co_return;
    co_await BarSequence(reward, paysBonus);

    if (!collectedRewards.empty()) {
        co_await ShowCollectedRewards();
        // Replaces the predicted tier and count with those of the record, which Refresh fetched
        // before the bar moved.
        if (!HasEnded()) InitializeDataValues();
        slotMachine->CancelApplyInventoryData();
        co_await InventoryUpdateTask::Update(InventoryFlags::spins | InventoryFlags::coins, true, true);
    }
    co_await Delay(finishSequenceDelay);
}

void TokenEventBehaviour::FlyTokens(int reward) {
    tokenSound.Play();
    singleInst->Play();
    if (reward <= 1) return;
    // Spreads the tokens over the emitter's duration: 15 won with a maximum of 7 and 0.5 seconds
    // give a rate of 14, hence 7 particles.
    multiInst_internal->rate = static_cast<float>(std::min(reward, maxParticles)) / multiInst_internal->duration;
    multiInst_root->Play();
}

// The run may end at any wait. What has been paid is still collected, but the bar may be another run's by then.
Task<> TokenEventBehaviour::BarSequence(int reward, bool paysBonus) {
    if (!HasEnded()) co_await barWidget->AddTokensRoutine(reward);
    const int total = tokensCount + reward;
    // One win can fill several tiers: with caps 10, 30 and 60, a count of 8 plus 25 gives 33, so
    // the bar fills to 10, then to 20 of the second span, and ends at 3 of 30.
    while (total >= currentTier.cap) {
        CollectTier(paysBonus);
        co_await FillBar(CurrentCap());
        tokensCount = currentTier.cap;
        if (currentTierIdx + 1 == std::ssize(tiers)) co_return KillTimer();

        EnterTier(currentTierIdx + 1);
        if (HasEnded()) continue;
        co_await barWidget->SwitchRewardRoutine();
        co_await Delay(barStepDelay);
    }
    co_await FillBar(total - prevTierCap);
    tokensCount = total;
}

Task<> TokenEventBehaviour::FillBar(int count) const {
    return HasEnded() ? Task<>() : barWidget->CounterRoutine(count);
}

void TokenEventBehaviour::CollectTier(bool paysBonus) {
    const auto collect = [this](const EventRewardTier& tier) {
        collectedRewards.insert(collectedRewards.end(), tier.rewards.begin(), tier.rewards.end());
    };
    collect(currentTier);
    if (paysBonus && currentTierIdx < std::ssize(rm_Tiers))
        collect(rm_Tier ? *rm_Tier : Valued(rm_Tiers[currentTierIdx]));
}

Task<> TokenEventBehaviour::ShowCollectedRewards() {
    auto rewards = std::exchange(collectedRewards, {});
    for (auto& reward : rewards) reward.comparsionValue = VisualOf(reward).particleOrder;

    const auto rewardPopup = Reward_Popup::Initialize(true, true);
    rewardPopup->Init();
    co_await rewardPopup->Show();
    co_await WhenAll(Reward_Popup::LoadItems(rewards));

    const Completion<> laidOut, tapped;
    const auto flights = rewardPopup->RunItemsSingleParticles(
        rewards, itemsSequenceDelay, particlesDelay, [tapped] { return tapped.IsFinished(); },
        [laidOut] { laidOut.Complete(); });
    // Waiting for the flights as well keeps this from hanging if they finish without reporting the
    // layout.
    co_await WhenAny({laidOut.AsTask(), flights});
    co_await ButtonAwiter(rewardPopup->tapToContinue);
    rewardPopup->HideTapToContinueText();
    // Lets the flights go: the copy of tapped in their lambda shares this state.
    tapped.Complete();

    co_await WhenFinished(flights);
    rewardPopup->Hide();
}

}  // namespace Scripts
