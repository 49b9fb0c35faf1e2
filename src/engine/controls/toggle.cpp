/*
 * SetOn ignores an unchanged value and raises the event; SetOnWithoutNotify always updates the
 * checkmark, silently.
 */
#include "engine/controls/toggle.h"

#include "engine/data/reflection.h"

namespace engine {

REGISTER_CLASS(Toggle);

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    SetOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn = on;
    if (checkmark) checkmark->SetActive(on);
}

}  // namespace engine
