/*
 * Binds a pooled button to one behaviour at a time and moves it with tweens. Init subscribes the
 * behaviour to the click, and OnRemove undoes that, so it has to run before the button can be
 * bound again.
 */
#include "ui/hud/tool_bar_item.h"

#include "ui/hud/tool_bar_behaviour.h"

namespace Scripts {

REGISTER_CLASS(ToolBarItem);

void ToolBarItem::Init(std::shared_ptr<ToolBarBehaviour> newBehaviour) {
    if (behaviour) return;
    behaviour = std::move(newBehaviour);
    isLeaving = false;
    SetActiveNotification(behaviour->NeedShowNotification());
    if (const auto button = node->Get<Button>()) {
        click = button->onClick.Add(behaviour.get(), &ToolBarBehaviour::OnItemClick);
    }
}

void ToolBarItem::OnRemove() {
    if (const auto button = node->Get<Button>()) button->onClick.Remove(click);
    behaviour = nullptr;
    KillTweens(node);
}

Task<> ToolBarItem::PushIn(ToolBarItemSide side, const TweenTransition& transition) const {
    // A left button leaves to the left: 100 wide and at x 0, it ends at -100.
    const float shift = side == ToolBarItemSide::right ? node->Size().x : -node->Size().x;
    return transition.SlideX(node, node->AnchoredPosition().x + shift).AsTask();
}

Task<> ToolBarItem::PushUp(const TweenTransition& transition, float shiftValue) {
    // Stopped first, so that two tweens never drive the same y. The shift counts from wherever the
    // node then stands.
    climb.Kill();
    climb = transition.SlideY(node, node->AnchoredPosition().y + shiftValue);
    return climb.AsTask();
}

}  // namespace Scripts
