#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Node;

/// Positions are in screen coordinates.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Movement since the previous drag event, or notches of the wheel.
    Vec2 delta{0};
    /// What the press landed on.
    Ref<Node> hit;
    bool isDragStart = false;

    /// Declines the event, so that it bubbles on to the parents.
    void PassOn() const { isPassedOn = true; }
    mutable bool isPassedOn = false;
};

/// Mixed into a component that reacts to the pointer. An event starts at the node under the pointer and bubbles up to
/// the first node on which an enabled handler takes it; overriding a method takes its event.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& event) { event.PassOn(); }
    /// Goes to the node that took the press, wherever the pointer is, and early if a parent starts dragging.
    virtual void OnPointerUp(const PointerEvent& event) { event.PassOn(); }
    /// After a release over what was pressed, unless something was dragged.
    virtual void OnPointerClick(const PointerEvent& event) { event.PassOn(); }
    /// The node that takes the first drag event of a press gets all the others.
    virtual void OnDrag(const PointerEvent& event) { event.PassOn(); }
    virtual void OnEndDrag(const PointerEvent& event) { event.PassOn(); }
    virtual void OnWheel(const PointerEvent& event) { event.PassOn(); }
};

}  // namespace engine
