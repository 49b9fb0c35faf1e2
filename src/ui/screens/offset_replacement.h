#pragma once

#include "ui/screens/ui_behaviour.h"

namespace Scripts {

/// Slides one set of sections out and another in behind it, and scrolls the camera along.
class OffsetReplacement : public UIBehaviour {
public:
    std::vector<Item> from;
    /// Only these sections take input afterwards.
    std::vector<Item> to;
    /// Hidden at the start.
    std::vector<UIWidget> disable;
    /// Shown at the end.
    std::vector<UIWidget> enable;
    Vec2 zero{0};
    Vec2 offset{0};
    /// These two add fractions of the root canvas.
    Vec2 screenSpaceZero{0};
    Vec2 screenSpaceOffset{0};
    /// World units for each canvas unit of the slide; at 0 the camera stays.
    float camMovement = 0;
    TweenTransition transition;
    FIELDS_AFTER(UIBehaviour, from, to, disable, enable, zero, offset, screenSpaceZero, screenSpaceOffset, camMovement,
                 transition)

    /// Where a section rests.
    Vec2 GetZero() const;
    /// How far the sections slide.
    Vec2 GetOffset() const;
    /// How far the camera travels.
    Vec3 GetCameraShift() const;

protected:
    Task<> Process() override;

private:
    std::vector<Task<>> GetBeginBehaviourAwaiters();
};

}  // namespace Scripts
