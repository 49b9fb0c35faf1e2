#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/node.h"

namespace engine {

/// Moves `content`, a child of the viewport, by drag and wheel, with inertia and a rubber band at the ends.
/// Content smaller than the viewport rests where its pivot says. A drag across the scroll direction goes to the
/// parents.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The share of the speed that is left after one second.
    float decelerationRate = 0.1f;
    /// Seconds the rubber band takes to pull back most of the way; 0 stops dead at the ends.
    float elasticity = 0.1f;
    float wheelStep = 140;
    FIELDS(content, horizontal, vertical, inertia, decelerationRate, elasticity, wheelStep)

    /// Per second, in the viewport's units.
    Vec2 velocity{0};
    /// Told the normalised position whenever the content has moved.
    Event<Vec2> onValueChanged;

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAxis(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(1, position); }
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return isDragging; }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }
    void OnWheel(const PointerEvent& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions at which the content leaves no gap.
    Rect RestingRange() const;
    Vec2 Overshoot(Vec2 position) const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vec2 ToViewport(Vec2 screenPoint) const;
    void SetNormalizedAxis(int axis, float position);
    void Coast(float seconds);

    bool isDragging = false;
    /// The content's position minus the pointer's, when the drag began.
    Vec2 grip{0};
    Vec2 lastPosition{0};
};

}  // namespace engine
