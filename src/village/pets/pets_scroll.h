#pragma once

#include "ui/toolkit.h"

namespace Scripts {

/// A carousel whose cells glide between the poses of a row of slots. A swipe or an arrow moves it by one cell.
class PetsScroll : public Component, public PointerHandler {
public:
    /// The slots from left to right; the viewed cell stands in the middle one.
    std::vector<Ref<Node>> _anchors;
    Ref<Button> nextPet, prevPet;
    /// Cells per screen width of the finger's way.
    float scrollMultiplier = 1;
    /// The part of a cell that a swipe has to exceed.
    float scrollSensitivity = 0.1f;
    TweenTransition scrollTransition;
    FIELDS(_anchors, nextPet, prevPet, scrollMultiplier, scrollSensitivity, scrollTransition)

    /// The player has chosen another cell.
    Event<int> OnScrollChanged;

    int CurrentCell() const { return currentCell; }
    /// How far the present gesture has gone towards later cells. It outlasts the release by a moment.
    float ScrollDelta() const { return scrollDelta; }

    void AddItem(Ref<Node> cell);
    /// Only places the cells; the viewed cell stays what it was.
    void SetPosition(float value);
    /// Makes a cell the viewed one at once, without reporting it.
    void JumpTo(int cell);
    void Next() { ScrollBy(1); }
    void Previous() { ScrollBy(-1); }

    /// Shows each arrow that has a cell to go to.
    void ControlButtonsVisual() const;
    void ShowArrowButtons() const { ControlButtonsVisual(); }
    void HideArrowButtons() const;
    /// These two include swiping.
    void DisableArrowButtons() { SetUsable(false); }
    void EnableArrowButtons() { SetUsable(true); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Awake() override;
    /// Turned off under a finger, it hears no release: it forgets the drag and glides back to the viewed cell.
    void OnDisable() override;

private:
    int LastCell() const { return std::max(static_cast<int>(items.size()) - 1, 0); }
    void Place(Node& cell, float offsetFromMiddle) const;
    void ScrollBy(int cells);
    void SetUsable(bool isUsable);

    std::vector<Ref<Node>> items;
    float currentPosition = 0;
    int currentCell = 0;
    float scrollDelta = 0;
    bool isPressed = false;
    Tween currentScroll;
};

}  // namespace Scripts
