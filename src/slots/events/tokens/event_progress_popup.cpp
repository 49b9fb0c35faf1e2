/*
 * Fills the token event's popup from the running behaviour. SetEvent copies the tier's span,
 * progress, reward and token amounts into the controls; after that the popup listens for
 * reward-mania ticks, and for the end of the run, which hides it. EventRuleUI draws one row of the
 * rules and is handed its symbol count by SetEvent.
 */
#include "slots/events/tokens/event_progress_popup.h"

#include "ui/controls/bar_counter.h"

namespace Scripts {

REGISTER_CLASS(EventRuleUI);
REGISTER_CLASS(EventProgress_Popup);

void EventRuleUI::SetRule(const Sprite& symbol, int count, const std::string& text, int points) const {
    for (int index = 0; const auto& slot : slotMachineSymbols) {
        // Images past the count still get the sprite but are switched off: with a count of 2 and
        // three images, the third is hidden.
        slot->sprite = symbol;
        slot->node->SetActive(index++ < count);
    }
    countSymbolImage->sprite = symbol;
    countSymbolTextField->SetText(std::to_string(points));
    hitTextField->SetText(text);
}

void EventProgress_Popup::OnEnable() {
    for (const auto& rule : eventRules) rule->ToggleDashedLine(rule != eventRules.back());
}

void EventProgress_Popup::SetEvent(const std::shared_ptr<GameEventBehaviour>& behaviour) {
    Event_PopupOf::SetEvent(behaviour);
    auto& event = *CurrentBehaviour;
    event.OnRunEnd.Add(this, &EventProgress_Popup::OnEventEnd);
    event.OnRewardManiaTick.Add(this, &EventProgress_Popup::SetRewardManiaTimer);
    rm_Timer->SetText(rm_WaitingText);

    collectTextField->SetText(fmt::format(fmt::runtime(eventTargetFormat), event.CurrentCap()));
    barCounter->SetMaxCount(event.CurrentCap());
    barCounter->SetCounter(event.CurrentTokens());
    SetBarVisual(event.GetBarSettings());

    for (int row = 0; const auto& text : {slot1Text, slot2Text, slot3Text}) {
        // Row 0 stands for one symbol and tokensBalance[0], row 2 for three and tokensBalance[2];
        // at() throws if the event has fewer than three amounts.
        eventRules.at(row)->SetRule(slotMachineSymbol, row + 1, text, event.tokensBalance.at(row));
        ++row;
    }
}

void EventProgress_Popup::SetBarVisual(const EventProgressBarSettings& settings) {
    barCounterToken->sprite = settings.token;
    settings.reward.ShowOn(*barCounterReward, *barCounterRewardCounter);
    const bool isMania = settings.isRewardManiaEnabled;
    rm_Root->SetActive(isMania);
    barScaler->SetSizeDelta(isMania ? rm_EnabledStateScale : rm_DisabledStateScale);
    if (isMania && CurrentBehaviour->HasRewardForCurrentRMTier()) {
        settings.rm_Reward.ShowOn(*rm_Reward, *rm_RewardCounter);
    }
}

void EventProgress_Popup::OnEventEnd() {
    if (IsShown()) Hide();
}

}  // namespace Scripts
