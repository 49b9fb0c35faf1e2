/*
 * Runs the token event outside its spin show: checks the record, copies the tuning, sets up bar,
 * reel symbol and particles, and tracks the tier being filled. RunEvent calls
 * InitializeDataValues, which enters the tier after the record's currentTier through EnterTier and
 * takes over its token count. The bonus in rm_Tier is worked out again on entering a tier and in
 * StartRewardMania. Refresh replaces the record but not the tier or count derived from it, so its
 * callers choose when to call InitializeDataValues. OnTimerEndVoid undoes the reel symbol and the
 * particles when the run ends.
 */
#include "slots/events/tokens/token_event_behaviour.h"

#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/state/game_params.h"
#include "core/tables/rewards_settings.h"
#include "engine/particles/particle_system.h"
#include "slots/events/event_popup.h"
#include "slots/events/tokens/event_progress_bar_widget.h"
#include "slots/reels/slots_manager.h"
#include "slots/slot_machine_widget.h"
#include "ui/controls/item_pointer.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(TokenEventBehaviour);

void TokenEventBehaviour::SetEventData(std::shared_ptr<GameEvent> data) {
    eventData = std::dynamic_pointer_cast<TokenGameEvent>(data);
}

bool TokenEventBehaviour::GetRunCondition(const std::shared_ptr<GameEvent>& data) {
    // A record of another type leaves eventData null here, which the return below turns into
    // false.
    SetEventData(data);
    const auto& tuning = GameParams::Instance().GAME_EVENTS_PARAMS;
    const auto entry = tuning.find(data->id);
    return eventData && entry != tuning.end() && std::ssize(entry->second.TIERS) >= eventData->currentTier;
}

void TokenEventBehaviour::RunEvent() {
    Logger::Log("Start initialize event " + ClassName());
    const auto& tuning = GameParams::Instance().GAME_EVENTS_PARAMS.at(eventData->id);
    tiers = tuning.TIERS;
    rm_Tiers = tuning.BONUS_TIERS;
    token = tuning.TOKEN;
    tokensBalance = tuning.TOKENS_BALANCE;

    // The server may still report a run whose tiers have all been paid.
    const bool hasTierToFill = eventData->currentTier + 1 < std::ssize(tiers);
    // currentTier is the index of the last tier paid: with five tiers, 3 leaves index 4 to fill
    // and 4 leaves nothing.
    Launch(hasTierToFill);
    if (!hasTierToFill) return;
    if (slotMachine->IsAutoSpin()) slotMachine->StopAutoSpin();
    // OnSpin skips the spin with this number, so its tokens are not added on top of a record that
    // may hold them.
    if (slotMachine->IsSpinning()) spinAtLaunch = slotMachine->SpinNumber();
    barWidget = UIManager::GetWidget<EventProgressBar_Widget>(UIWidget::EventProgressBar_Widget);
    InitializeDataValues();
    barWidget->SetBehaviour(this);
    CheckRewardManiaState();
    OnRunEnd.Add(this, &TokenEventBehaviour::OnTimerEndVoid);
    CheckMissingTiers();

    slotMachine->AddOnSpinAwaiter(this, [this](const SpinPayload& spin) { return OnSpin(spin); });
    PutTokenOnReels();
    CreateParticles();
    Logger::Log("End initialize event " + ClassName());
}

void TokenEventBehaviour::PutTokenOnReels() const {
    slotMachine->slotsManager->SetTokenSymbol(overrideSlotMachineSprite ? Symbol{token, tokenSprite, bluredSprite}
                                                                        : Symbol{.uniqueName = token});
}

void TokenEventBehaviour::CreateParticles() {
    const auto canvas = UIManager::Instance().RootCanvasTransform;
    const auto arc = Instantiate(multiTokenParticle, canvas);
    singleInst = Instantiate(singleTokenParticle, canvas);
    multiInst_root = arc->GetPointer<ParticleSystem>("this");
    multiInst_internal = arc->GetPointer<ParticleSystem>("Tokens_arc");
    for (const auto& instance : {singleInst->node, arc->node}) {
        instance->SetAnchoredPosition({0, particlesPosition.GetValue(canvas->Size().y)});
    }
}

void TokenEventBehaviour::OnTimerEndVoid() {
    slotMachine->RemoveOnSpinAwaiter(this);
    slotMachine->slotsManager->RemoveTokenSymbol();
    Destroy(singleInst->node);
    Destroy(multiInst_root->node);
}

void TokenEventBehaviour::InitializeDataValues() {
    const int next = eventData->currentTier + 1;
    if (next >= std::ssize(tiers)) return KillTimer();
    try {
        EnterTier(next);
        // Set between the two calls because the bar shows CurrentTokens, which needs the new
        // prevTierCap and this count.
        tokensCount = eventData->tokensCount;
        barWidget->SetTier();
        const auto& prize = currentTier.rewards.at(0);
        Log::Info(fmt::format("EVENT TOKEN: Tier {}, reward - {} {}", currentTierIdx, prize.count, prize.type));
        if (IsRewardManiaEnabled && HasRewardForCurrentRMTier()) {
            const auto& bonus = rm_Tier->rewards.front();
            Log::Info(fmt::format("EVENT TOKEN RM: reward - {} {}", bonus.count, bonus.type));
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

// Caps are totals over all tiers, so the previous cap is where this one starts. With caps 10 and
// 30, entering index 1 gives a span of 20, and a count of 17 reads as 7.
void TokenEventBehaviour::EnterTier(int index) {
    currentTier = Valued(tiers.at(index));
    currentTierIdx = index;
    prevTierCap = index == 0 ? 0 : tiers[index - 1].cap;
    UpdateRewardManiaTier();
}

void TokenEventBehaviour::UpdateRewardManiaTier() {
    UpdateRewardManiaTimeState();
    // Tested after the time state, so that a tier without a bonus entry switches the bonus off
    // even inside the window. When this method returns, rm_Tier holds a value exactly if the flag
    // is set.
    if (currentTierIdx >= std::ssize(rm_Tiers)) IsRewardManiaEnabled = false;
    rm_Tier = IsRewardManiaEnabled ? std::optional(Valued(rm_Tiers[currentTierIdx])) : std::nullopt;
}

// Takes the tier by value, so the location's amounts go into a copy and the tuning's tiers can be
// valued again for another location.
EventRewardTier TokenEventBehaviour::Valued(EventRewardTier tier) const {
    tier.SetLocation(eventData->currentTierLocation);
    tier.SetSuffix(rewardTypeSuffix);
    return tier;
}

bool TokenEventBehaviour::HasRewardForCurrentRMTier() const {
    return rm_Tier && !rm_Tier->rewards.empty() && rm_Tier->rewards.front().count > 0;
}

const RewardsVisual& TokenEventBehaviour::VisualOf(const Reward& reward) const {
    const auto found = std::ranges::find(rewardsSprites, reward.type, &RewardsVisual::type);
    if (found == rewardsSprites.end()) throw std::out_of_range(name + " has no picture for " + reward.type);
    return *found;
}

TierPrize TokenEventBehaviour::PrizeOf(const EventRewardTier& tier) const {
    const auto& reward = tier.rewards.at(0);
    return {VisualOf(reward).sprite, reward.count, RewardsSettings::Instance().tableColors->At(reward.type).value};
}

EventProgressBarSettings TokenEventBehaviour::GetBarSettings() {
    // Clears the flag before PrizeOf would dereference rm_Tier and read its first reward, so this
    // getter may change the state.
    if (!rm_Tier || rm_Tier->rewards.empty()) IsRewardManiaEnabled = false;
    return {.token = barTokenSprite,
            .reward = PrizeOf(currentTier),
            .isRewardManiaEnabled = IsRewardManiaEnabled,
            .rm_Reward = IsRewardManiaEnabled ? PrizeOf(*rm_Tier) : TierPrize()};
}

void TokenEventBehaviour::RefreshRewardMania(const std::shared_ptr<GameEvent>& newData) {
    // Only a run that started with every tier paid has no bar, and it is over.
    if (!barWidget) return KillTimer();
    // The count may hold the tokens of the spin in flight, which that spin is about to add.
    if (slotMachine->IsSpinning()) {
        const auto rescheduled = std::make_shared<TokenGameEvent>(*eventData);
        // Overwrites the GameEvent part alone, so what TokenGameEvent adds stays as it was and the
        // spin's tokens are not counted twice.
        static_cast<GameEvent&>(*rescheduled) = *newData;
        return GameEventBehaviour::RefreshRewardMania(rescheduled);
    }
    GameEventBehaviour::RefreshRewardMania(newData);
    InitializeDataValues();
}

void TokenEventBehaviour::StartRewardMania(std::int64_t seconds) {
    GameEventBehaviour::StartRewardMania(seconds);
    UpdateRewardManiaTier();
    barWidget->StartRewardMania(RewardManiaTimer);
}

void TokenEventBehaviour::EndRewardMania() {
    GameEventBehaviour::EndRewardMania();
    barWidget->EndRewardMania();
    // A tier reached before the end can still pay its bonus: CollectTier falls back on rm_Tiers
    // when this is empty.
    rm_Tier.reset();
}

Task<bool> TokenEventBehaviour::Refresh() {
    const auto record = std::dynamic_pointer_cast<TokenGameEvent>(
        co_await RequestManager::Instance().RefreshGameEventInfo({.id = eventData->id}, false));
    if (record) {
        eventData = record;
    } else {
        KillTimer();
    }
    co_return record != nullptr;
}

Task<> TokenEventBehaviour::CheckMissingTiers() {
    // The order matters: the server is asked only when the count already fills the tier, as with
    // 32 tokens between caps 10 and 30, which is 22 of 20.
    if (CurrentTokens() < CurrentCap() || !co_await Refresh()) co_return;
    InitializeDataValues();
    co_await InventoryUpdateTask::Update(InventoryFlags::spins | InventoryFlags::coins, true, true);
}

}  // namespace Scripts
