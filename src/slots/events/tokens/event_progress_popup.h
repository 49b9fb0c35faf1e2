#pragma once

#include "slots/events/event_popup.h"
#include "slots/events/tokens/token_event_behaviour.h"

namespace Scripts {

class BarCounter;

/// One row of the rules: so many symbols bring so many tokens.
class EventRuleUI : public Component {
public:
    std::vector<Ref<Image>> slotMachineSymbols;
    Ref<Label> hitTextField;
    Ref<Image> countSymbolImage;
    Ref<Label> countSymbolTextField;
    Ref<Image> dashedLine;
    FIELDS(slotMachineSymbols, hitTextField, countSymbolImage, countSymbolTextField, dashedLine)

    void SetRule(const Sprite& symbol, int count, const std::string& text, int points) const;
    void ToggleDashedLine(bool isShown) const { dashedLine->node->SetActive(isShown); }
};

/// The token event's goal, progress and rules, as they were when it opened. It closes when the run ends.
class EventProgress_Popup : public Event_PopupOf<TokenEventBehaviour> {
public:
    EventProgress_Popup() : Event_PopupOf("Time left: {0}") {}

    Ref<Label> collectTextField;
    std::array<Ref<EventRuleUI>, 3> eventRules;
    Ref<BarCounter> barCounter;
    Ref<Image> barCounterToken, barCounterReward;
    Ref<Label> barCounterRewardCounter;
    Ref<Node> rm_Root;
    Ref<Label> rm_Timer, rm_RewardCounter;
    Ref<Image> rm_Reward;
    /// Stands in for the countdown until the window opens.
    std::string rm_WaitingText;
    /// The bar's frame, and its sizes with and without reward mania.
    Ref<Node> barScaler;
    Vec2 rm_EnabledStateScale{0}, rm_DisabledStateScale{0};
    /// {0} is the span of the tier.
    std::string eventTargetFormat = "Collect {0} <sprite index= 0> to win";
    std::string slot1Text = "Hit 1 Symbol", slot2Text = "Hit 2 Symbols", slot3Text = "Attack";
    Sprite slotMachineSymbol;
    FIELDS_AFTER(Event_Popup, collectTextField, eventRules, barCounter, barCounterToken, barCounterReward,
                 barCounterRewardCounter, rm_Root, rm_Timer, rm_RewardCounter, rm_Reward, rm_WaitingText, barScaler,
                 rm_EnabledStateScale, rm_DisabledStateScale, eventTargetFormat, slot1Text, slot2Text, slot3Text,
                 slotMachineSymbol)

    void SetEvent(const std::shared_ptr<GameEventBehaviour>& behaviour) override;
    void SetBarVisual(const EventProgressBarSettings& settings);
    void SetRewardManiaTimer(TimeSpan time) { rm_Timer->SetText(FormatRewardManiaTime(time)); }
    void OnEventEnd();

protected:
    void OnEnable() override;
};

}  // namespace Scripts
