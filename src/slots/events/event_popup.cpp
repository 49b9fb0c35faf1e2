/*
 * Ties the popup to the run's main countdown: SetEvent subscribes and paints the first value,
 * ticks repaint it, and OnHide takes the popup off the run again.
 */
#include "slots/events/event_popup.h"

#include "slots/events/game_event_behaviour.h"

namespace Scripts {

void Event_Popup::Awake() {
    exitButton->onClick.Add(this, &Popup::Hide);
    rightOnButton->onClick.Add(this, &Popup::Hide);
}

void Event_Popup::SetEvent(const std::shared_ptr<GameEventBehaviour>& behaviour) {
    gameBehaviour = behaviour;
    behaviour->Timer->OnTickTimer.Add(this, &Event_Popup::SetTimer);
    SetTimer(behaviour->Timer->Duration());
}

void Event_Popup::SetTimer(TimeSpan time) {
    timeLeftTextField->SetText(fmt::format(fmt::runtime(timerFormat), FormatHoursMinutesSeconds(time)));
}

Task<> Event_Popup::OnHide() {
    // The exchange empties the field, so a second hide finds nothing to undo.
    if (const auto run = std::exchange(gameBehaviour, nullptr)) {
        if (run->Timer) run->Timer->OnTickTimer.RemoveAll(this);
        run->OnRewardManiaTick.RemoveAll(this);
        run->OnRunEnd.RemoveAll(this);
    }
    return Popup::OnHide();
}

}  // namespace Scripts
