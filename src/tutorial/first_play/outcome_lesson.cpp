/*
 * Gives the outcome lessons their one-time hook on the slot machine and the frame around its
 * winning row.
 */
#include "tutorial/first_play/outcome_lesson.h"

#include "slots/slot_machine_widget.h"
#include "tutorial/tutorial_manager.h"
#include "ui/controls/item_pointer.h"

namespace Scripts {

// From here on IsValid answers false for this instance. The hook is cleared as it fires, so later
// outcomes of the kind pass without a lesson.
void OutcomeLesson::Intercept(Hook<Task<>()>& combo, std::function<Task<>()> onOutcome) {
    isTutorialInProgress = true;
    combo.Set(this, [&combo, onOutcome = std::move(onOutcome)] {
        combo.Clear();
        return onOutcome();
    });
}

void OutcomeLesson::FrameWinningRow(const Ref<Node>& popup, const TweenTransition& appear, float heightFactor) {
    const auto highlight = popup->Get<ItemPointer>()->GetPointer<Node>("Highlight");
    const auto frame = TutorialManager::Instance().BeginRectangleHighlight(highlight, appear);
    // The popup may still be scaled to nothing, so the frame is placed by itself.
    frame->SetAnchors(Vec2(0), Vec2(0));
    // The factor scales the height alone: at 0.5, a centre 400 units up gives 200.
    frame->SetAnchoredPosition(ToCanvasUnits(SlotMachine_Widget::Find()->GetSotmachineScreenCenter()) *
                               Vec2(1, heightFactor));
    popup->SetAsLastSibling();
}

}  // namespace Scripts
