#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets another component hear the presses on this node.
class PointerEvents : public Component, public PointerHandler {
public:
    Event<> onDown;
    Event<> onUp;

    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
};

}  // namespace engine
