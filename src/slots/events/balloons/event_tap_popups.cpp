/*
 * Shows the balloon event's popups and records that its tutorial has been seen.
 */
#include "slots/events/balloons/event_tap_popups.h"

#include "platform/preferences.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(EventTap_Popup);
REGISTER_CLASS(EventTapTutorial_Popup);

Task<> EventTapTutorial_Popup::OnShow() {
    // RunEvent builds this key, so it must have run before.
    platform::Current().preferences->SetInt(gameBehaviour->isFirstTutorialPopupKey, 0);
    gameBehaviour->MarkRunAsOpened();
    return Event_PopupOf::OnShow();
}

}  // namespace Scripts
