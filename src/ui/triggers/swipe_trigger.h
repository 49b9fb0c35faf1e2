#pragma once

#include "core/prelude.h"
#include "engine/input/pointer_handler.h"
#include "ui/screens/ui_screen.h"

namespace Scripts {

/// Turns drags anywhere on the root canvas into screen switches: up and down between the slot machine and the village,
/// sideways to and from the menu.
class Swipe_Trigger : public Component, public PointerHandler {
public:
    /// How many pixels make a swipe.
    float sensitivity = 500;
    /// The share of the width, from the left, in which a swipe to the right may start.
    float sideEdgeWidthLeft = 0.8f;
    /// The share of the width, from the right, in which a swipe to the left may start.
    float sideEdgeWidthRight = 0.2f;
    FIELDS(sensitivity, sideEdgeWidthLeft, sideEdgeWidthRight)

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    enum class Direction { Right, Left, Up, Down };

    void BeginGesture(Vec2 pressPosition);
    std::optional<Direction> Recognise() const;
    void Swipe(Direction direction);

    Vec2 tension{0};
    /// In fractions of the screen.
    Vec2 clickPosition{0};
    /// The gesture has been used.
    bool lockSwipe = false;
};

}  // namespace Scripts
