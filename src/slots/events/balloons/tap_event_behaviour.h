#pragma once

#include <set>

#include "backend/records/spin.h"
#include "slots/events/balloons/tap_event_settings.h"
#include "slots/events/game_event_behaviour.h"
#include "ui/screens/ui_screen.h"

namespace Scripts {

class TapEvent_Widget;
class UIBehaviour;

/// The balloon event. When the server has granted a wave, the next spin sends it up, and every balloon tapped collects
/// one step of its rewards.
class TapEventBehaviour : public GameEventBehaviour {
public:
    TapEventSettings settings;
    /// After a spin with one of these, the balloons no longer draw on top.
    std::vector<std::string> rewardsToDisableOverride{"ATTACK", "RAID"};
    FIELDS_AFTER(GameEventBehaviour, settings, rewardsToDisableOverride)

    const TapGameEvent& currentEventData() const { return *eventData; }
    const TapEventSettings& GetEventSettings() const { return settings; }

    std::shared_ptr<GameEvent> EventData() const override { return eventData; }
    void SetEventData(std::shared_ptr<GameEvent> data) override;
    bool GetRunCondition(const std::shared_ptr<GameEvent>& data) override;

protected:
    void RunEvent() override;

private:
    Task<> OnSpinStart(const SpinPayload& spinResult);
    bool IsWaveDue() const;
    Task<> RefreshGameEvents();
    /// Yields the step that the server paid for this tap; empty when it paid none.
    Task<std::vector<TapReward>> OnTap(int progressIndex);
    void OnScreenSwitchBegin(UIScreen from, UIScreen to, const Ref<UIBehaviour>& behaviour);
    void OnTimerEnd();

    std::shared_ptr<TapGameEvent> eventData;
    Ref<TapEvent_Widget> tapEventWidget;
    /// The last wave sent up on this device, in whichever event.
    int progressVersion = -1;
    /// Waves and their steps. A surplus tap is answered with the last step again.
    std::set<std::pair<int, int>> revealedSteps;
};

}  // namespace Scripts
