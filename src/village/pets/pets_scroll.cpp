/*
 * Turns drags, arrow taps and jumps into one fractional position along the row of cells, and lays
 * the cells out from it. A drag moves the position directly, while a release or an arrow picks a
 * whole cell and lets a tween carry the position there. The chosen cell changes before the glide
 * begins, so listeners already read the new one. A touch, jump or scroll kills the running glide,
 * which would otherwise pull the cells its own way.
 */
#include "village/pets/pets_scroll.h"

#include "engine/graphics/screen.h"

namespace Scripts {

REGISTER_CLASS(PetsScroll);

void PetsScroll::Awake() {
    nextPet->onClick.Add(this, &PetsScroll::Next);
    prevPet->onClick.Add(this, &PetsScroll::Previous);
}

void PetsScroll::OnDisable() {
    if (!std::exchange(isPressed, false)) return;
    scrollDelta = 0;
    // Zero cells keeps the choice, reports nothing and only starts the glide back.
    ScrollBy(0);
}

void PetsScroll::AddItem(Ref<Node> cell) {
    items.push_back(std::move(cell));
    SetPosition(currentPosition);
    ControlButtonsVisual();
}

void PetsScroll::SetPosition(float value) {
    for (std::size_t i = 0; i < items.size(); ++i) Place(*items[i], static_cast<float>(i) - value);
    currentPosition = value;
}

void PetsScroll::Place(Node& cell, float offsetFromMiddle) const {
    const auto middle = _anchors.size() / 2;
    const auto last = _anchors.size() - 1;
    // With five slots the middle is 2, so an offset of 0.25 gives 2.25, a quarter of the way from
    // slot 2 to slot 3. Cells beyond an end gather on the outer slot, and the clamp keeps negative
    // values out of the unsigned cast below.
    const float slot = std::clamp(static_cast<float>(middle) + offsetFromMiddle, 0.0f, static_cast<float>(last));
    const auto leftSlot = static_cast<std::size_t>(slot);
    const Node& left = *_anchors.at(leftSlot);
    const Node& right = *_anchors.at(std::min(leftSlot + 1, last));
    const float t = slot - static_cast<float>(leftSlot);

    const auto anchor = Mix(left.AnchorMin(), right.AnchorMin(), t);
    cell.SetAnchors(anchor, anchor);
    cell.SetAnchoredPosition(Mix(left.AnchoredPosition(), right.AnchoredPosition(), t));
    cell.SetLocalScale(Mix(left.LocalScale().x, right.LocalScale().x, t));
}

void PetsScroll::JumpTo(int cell) {
    currentScroll.Kill();
    currentCell = std::clamp(cell, 0, LastCell());
    SetPosition(static_cast<float>(currentCell));
    // Whoever has disabled the carousel decides about its arrows.
    if (IsEnabled()) ControlButtonsVisual();
}

void PetsScroll::ScrollBy(int cells) {
    const int previousCell = std::exchange(currentCell, std::clamp(currentCell + cells, 0, LastCell()));
    currentScroll.Kill();
    currentScroll = scrollTransition.To(this, currentPosition, static_cast<float>(currentCell),
                                        [this](float position) { SetPosition(position); });
    if (currentCell == previousCell) return;
    OnScrollChanged(currentCell);
    ControlButtonsVisual();
}

void PetsScroll::ControlButtonsVisual() const {
    prevPet->node->SetActive(currentCell > 0);
    nextPet->node->SetActive(currentCell < LastCell());
}

void PetsScroll::HideArrowButtons() const {
    prevPet->node->SetActive(false);
    nextPet->node->SetActive(false);
}

void PetsScroll::SetUsable(bool isUsable) {
    prevPet->interactable = nextPet->interactable = isUsable;
    SetEnabled(isUsable);
}

void PetsScroll::OnPointerDown(const PointerEvent& /*event*/) {
    isPressed = true;
    currentScroll.Kill();
    scrollDelta = 0;
}

void PetsScroll::OnDrag(const PointerEvent& event) {
    // On a screen 1000 wide with a multiplier of 1, a drag of 200 to the left is 0.2 cells
    // forward.
    const float cells = -event.delta.x / Screen::Size().x * scrollMultiplier;
    SetPosition(std::clamp(currentPosition + cells, 0.0f, static_cast<float>(LastCell())));
    scrollDelta += cells;
}

void PetsScroll::OnPointerUp(const PointerEvent& /*event*/) {
    constexpr float kSecondsForTheTapToSeeTheSwipe = 0.05f;
    isPressed = false;
    const int direction = scrollDelta > 0 ? 1 : -1;
    // With a sensitivity of 0.1, a sum of 0.3 goes one cell on, while 0.05 glides back.
    ScrollBy(std::abs(scrollDelta) > scrollSensitivity ? direction : 0);
    After({this}, kSecondsForTheTapToSeeTheSwipe, [this] { scrollDelta = 0; });
}

}  // namespace Scripts
