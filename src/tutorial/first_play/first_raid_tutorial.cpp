/*
 * Hooks the slot machine's raid outcome and runs in two stages. The first shows two popups over
 * the machine while the outcome waits for them; the second follows the raid itself, with a finger
 * that blinks at a hole until the player digs or the spin ends. The task `popups` links the two
 * sides: Process fills it, and the hook waits on it.
 */
#include "combat/raid/raid_widget.h"
#include "core/logging/logger.h"
#include "engine/canvas/coordinates.h"
#include "slots/reels/row.h"
#include "slots/reels/slots_manager.h"
#include "slots/slot_machine_widget.h"
#include "tutorial/first_play/outcome_lesson.h"
#include "tutorial/manager/swipe_trigger_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

/// Holds the first raid until the player has read what it is and whom it is on, and then suggests a hole.
class FirstRaidTutorial : public OutcomeLesson {
public:
    Ref<Node> firstRaidPopupTemplate, whoIsAZandorPopupTemplate;
    TweenTransition popupUpscale, popupDownscale;
    int raidTargetToPoint = 2;
    /// Before the first blink, and between blinks.
    float timeToShowFinger = 2;
    Vec2 fingerOffsetFromCenter{0};
    FIELDS_AFTER(OutcomeLesson, firstRaidPopupTemplate, whoIsAZandorPopupTemplate, popupUpscale, popupDownscale,
                 raidTargetToPoint, timeToShowFinger, fingerOffsetFromCenter)

private:
    // Counted from 0, so this is the fourth row; at() throws if the machine has fewer.
    static constexpr int kWinningRow = 3;

    void Awaiting() override {
        // Process sets `popups` before its first wait, so RunTutorial has to come before the
        // member is read. The outcome waits for the popups alone: waiting for the whole lesson
        // would hold back the raid that the lesson itself waits for.
        Intercept(SlotMachine_Widget::Find()->onRaidCombo, [this] {
            RunTutorial();
            return WhenFinished(popups);
        });
    }

    Task<> Process() override {
        Logger::Log("Raid Tutorial Started!");
        Report("FTUE_raid", 6);
        const auto swipeLock = Swipe_trigger_Tutorial::Suspend();
        popups = ShowSlotMachinePopups();
        co_await popups;
        co_await ShowRaidTutorial();
        co_await WaitUntil([] { return !UIManager::Instance().hasTransition; });
        Logger::Log("Raid Tutorial Finished!");
    }

    Task<> ShowSlotMachinePopups() {
        co_await NextFrame();
        const Ref manager(&TutorialManager::Instance());
        const auto machine = SlotMachine_Widget::Find();
        manager->BeginRectangleHighlight(machine->slotsManager->rows.at(kWinningRow)->node);
        co_await Say(firstRaidPopupTemplate);
        manager->EndRectangleHighlight();

        manager->BeginElementHighlight(machine->zd_root);
        co_await Say(whoIsAZandorPopupTemplate);
        manager->EndElementHighlight();
    }

    // Returns at the click, while the popup is still shrinking on its way to the pool, so the next
    // step overlaps with that animation.
    Task<> Say(Ref<Node> source) {
        const auto popup = TakeFromPool(source, UIManager::Instance().RootCanvasTransform);
        PopUp(popup, popupUpscale);
        co_await ClickOfFirstButton(popup);
        PopDownIntoPool(popup, popupDownscale);
    }

    Task<> ShowRaidTutorial() {
        const auto widget = UIManager::GetWidget<Raid_Widget>(UIWidget::Raid_Widget);
        // A raid that fails ends the spin without a dig.
        const auto spinEnd = WaitUntil([] { return !SlotMachine_Widget::Find()->IsSpinning(); });
        const Completion<> dug;
        widget->onSelectAnyRaidTargetEvent.Add(this, [dug] { dug.Complete(); });
        const auto listening = Finally([this, widget] { widget->onSelectAnyRaidTargetEvent.RemoveAll(this); });

        // The raid may have no targets yet when the popups close, so the finger waits for the
        // first of them.
        co_await WhenAny({WaitUntil([widget] { return !widget->RaidTargets().empty(); }), spinEnd});
        const auto finger = RepeatFinger(timeToShowFinger, timeToShowFinger, [this, widget] {
            const auto holes = widget->RaidTargets();
            if (holes.empty()) return;
            // The targets are read anew for each blink. With raidTargetToPoint at 2 and only two
            // holes, the index becomes 1, the last hole.
            const auto& hole = holes[std::min<std::size_t>(raidTargetToPoint, holes.size() - 1)];
            RunFingerBlink(ToCanvasUnits(ScreenPointOf(*hole)) + fingerOffsetFromCenter);
        });
        co_await WhenAny({dug.AsTask(), spinEnd});
    }

    Task<> popups;
};

REGISTER_CLASS(FirstRaidTutorial);

}  // namespace Scripts
