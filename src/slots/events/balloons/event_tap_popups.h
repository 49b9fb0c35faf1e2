#pragma once

#include "slots/events/balloons/tap_event_behaviour.h"
#include "slots/events/event_popup.h"

namespace Scripts {

class EventTap_Popup : public Event_PopupOf<TapEventBehaviour> {
public:
    EventTap_Popup() : Event_PopupOf("ends in: {0}") {}
};

/// Explains the balloons. Once it has been shown, the start-up queue no longer offers it.
class EventTapTutorial_Popup : public Event_PopupOf<TapEventBehaviour> {
public:
    EventTapTutorial_Popup() : Event_PopupOf("time left {0}") {}

    static Ref<EventTapTutorial_Popup> Initialize(Callback onHideComplete = {}) {
        return CreateWithCallback<EventTapTutorial_Popup>(std::move(onHideComplete));
    }

protected:
    Task<> OnShow() override;
};

}  // namespace Scripts
