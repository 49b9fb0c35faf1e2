#pragma once

#include "engine/base/event.h"
#include "engine/controls/control.h"

namespace engine {

/// A check box: a click flips it, and `checkmark` is active while it is on.
class Toggle : public Control {
public:
    Ref<Node> checkmark;
    FIELDS_AFTER(Control, checkmark, isOn)

    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

protected:
    void Awake() override { SetOnWithoutNotify(isOn); }
    void Activate() override { SetOn(!isOn); }

private:
    bool isOn = false;
};

}  // namespace engine
