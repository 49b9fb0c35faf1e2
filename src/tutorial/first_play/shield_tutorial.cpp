#include "core/async/button_awiter.h"
#include "core/pool/dynamic_pool.h"
#include "slots/slot_machine_widget.h"
#include "tutorial/first_play/outcome_lesson.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"

namespace Scripts {

/// Holds the first shield win until the player has read what shields are for.
class ShieldTutorial : public OutcomeLesson {
public:
    /// Its first button closes it, and that button's parent is what grows and shrinks.
    Ref<Node> popupContent;
    TweenTransition popupUpscale, popupDownscale;
    FIELDS_AFTER(OutcomeLesson, popupContent, popupUpscale, popupDownscale)

private:
    static constexpr float kFrameHeightFactor = 1.01f;

    void Awaiting() override {
        Intercept(SlotMachine_Widget::Find()->onShieldCombo, [this] {
            RunTutorial();
            return WhenFinished(ProcessTask);
        });
    }

    Task<> Process() override {
        Report("FTUE_shield", 4);
        const auto popup = TakeFromPool(popupContent, UIManager::Instance().PopupCanvas()->node);
        const auto okButton = popup->GetInChildren<Button>();
        const auto content = okButton->node->Parent();
        FrameWinningRow(popup, popupUpscale, kFrameHeightFactor);
        co_await PopUp(content, popupUpscale);
        co_await ButtonAwiter(okButton);

        TutorialManager::Instance().EndRectangleHighlight(popupDownscale);
        co_await PopDown(content, popupDownscale);
        DynamicPool::Instance().Return(popup);
    }
};

REGISTER_CLASS(ShieldTutorial);

}  // namespace Scripts
