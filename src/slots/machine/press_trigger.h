#pragma once

#include "core/prelude.h"
#include "engine/input/pointer_handler.h"

namespace Scripts {

/// Reports both ends of a press, for a control that cannot wait for the click.
class PressTrigger : public Component, public PointerHandler {
public:
    Event<> onDown;
    Event<> onUp;

    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
};

}  // namespace Scripts
