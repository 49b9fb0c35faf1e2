#include "backend/request_manager.h"
#include "combat/attack/attack_variants_popup.h"
#include "combat/attack/attack_widget.h"
#include "core/async/button_awiter.h"
#include "core/logging/logger.h"
#include "slots/slot_machine_widget.h"
#include "tutorial/first_play/outcome_lesson.h"
#include "tutorial/manager/swipe_trigger_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/controls/item_pointer.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"

namespace Scripts {

/// What both attack lessons do in the rival's village.
class AttackLesson : public OutcomeLesson {
protected:
    struct Aim {
        /// Among the buildings that can be attacked.
        int zone;
        Vec2 offset;
        float firstDelay, period;
    };

    /// Keeps the target from being changed, and suggests a building until any is attacked.
    Task<> GuideAttack(Aim aim) {
        const auto widget = UIManager::GetWidget<Attack_Widget>(UIWidget::Attack_Widget);
        Guard finger;
        const Completion<> attacked;
        AllowChangingTarget(*widget, false);
        widget->onAttack.Add(this, [attacked] { attacked.Complete(); });
        widget->onAimingAppear.Add(this, [&](const TapAwaiter::Triggers& zones) {
            finger.Release();
            if (zones.empty()) return;
            const auto& zone = zones[std::min<std::size_t>(aim.zone, zones.size() - 1)].first;
            finger = Suggest(ToCanvasUnits(zone.Center()) + aim.offset, aim, attacked);
        });
        const auto restore = Finally([this, widget] {
            widget->onAttack.RemoveAll(this);
            widget->onAimingAppear.RemoveAll(this);
            AllowChangingTarget(*widget, true);
        });
        co_await attacked;
    }

    /// Blinks at an anchored position on the root canvas until the guard ends. May end the lesson as an attack would.
    virtual Guard Suggest(Vec2 place, const Aim& aim, const Completion<>& /*attacked*/) {
        return RepeatFinger(aim.firstDelay, aim.period, [place] { RunFingerBlink(place); });
    }

private:
    static void AllowChangingTarget(const Attack_Widget& widget, bool isAllowed) {
        widget.attackFriendsButton->node->SetActive(isAllowed);
        widget.revengeButton->node->SetActive(isAllowed);
    }
};

/// Holds the first attack until the player has read what it is.
class AttackNoShieldTutorial : public AttackLesson {
public:
    /// Parts: Highlight and YesButton.
    Ref<ItemPointer> attackPopupTemplate;
    int fingerAimingBuilding = 0;
    Vec2 fingerOffset{0};
    TweenTransition popupAppear, popupDisappear;
    float fingerBlinkPeriod = 2;
    FIELDS_AFTER(AttackLesson, attackPopupTemplate, fingerAimingBuilding, fingerOffset, popupAppear, popupDisappear,
                 fingerBlinkPeriod)

private:
    void Awaiting() override {
        Intercept(SlotMachine_Widget::Find()->onAttackCombo, [this] { return OnAttackEvent(); });
    }

    Task<> OnAttackEvent() {
        swipeLock = Swipe_trigger_Tutorial::Suspend();
        const auto popup = Instantiate(attackPopupTemplate, UIManager::Instance().PopupCanvas()->node);
        FrameWinningRow(popup->node, popupAppear);
        co_await PopUp(popup->node, popupAppear);
        co_await ButtonAwiter(popup->GetPointer<Button>("YesButton"));

        RunTutorial();
        TutorialManager::Instance().EndRectangleHighlight(popupDisappear);
        co_await PopDown(popup->node, popupDisappear);
        Destroy(popup->node);
    }

    Task<> Process() override {
        const auto heldSwipe = std::move(swipeLock);
        Report("FTUE_attack", 3);
        co_await GuideAttack({fingerAimingBuilding, fingerOffset, 0, fingerBlinkPeriod});
        Log::Error("Attack without shield tutorial is finished!");
    }

    Guard swipeLock;
};

/// The second attack, which a shield blocks. The player knows the way by now, so only the finger helps.
class FirstAttackWithShieldTutorial : public AttackLesson {
public:
    int attackTargetToPoint = 2;
    float timeToFirstShow = 2, timeToShow = 2;
    Vec2 fingerOffsetFromCenter{0};
    FIELDS_AFTER(AttackLesson, attackTargetToPoint, timeToFirstShow, timeToShow, fingerOffsetFromCenter)

private:
    void Awaiting() override {
        Intercept(SlotMachine_Widget::Find()->onAttackCombo, [this] {
            ShowAttackTutorial();
            return Task<>();
        });
    }

    Task<> ShowAttackTutorial() {
        Logger::Log("Attack with shield Tutorial Started!");
        Report("FTUE_attack_def", 5);
        co_await GuideAttack({attackTargetToPoint, fingerOffsetFromCenter, timeToFirstShow, timeToShow});
        RunTutorial();
    }

    Task<> Process() override {
        co_await WaitUntil([] { return !UIManager::Instance().hasTransition; });
        Logger::Log("Attack with shield Tutorial Finished!");
    }

    Guard Suggest(Vec2 place, const Aim& aim, const Completion<>& attacked) override {
        const CancellationSource loop;
        BlinkUntilAttacked(place, aim, attacked, loop.Token());
        return Finally([loop] {
            loop.Cancel();
            StopFinger();
        });
    }

    /// The finger keeps off the target picker, and comes back only a first delay after the picker has gone.
    Task<> BlinkUntilAttacked(Vec2 place, Aim aim, Completion<> attacked, CancellationToken token) {
        for (float timer = aim.firstDelay;; co_await NextFrame(token)) {
            timer -= Time::Delta();
            // With the login gone there is no attack to wait for.
            if (!*RequestManager::authorized) {
                attacked.Complete();
                co_return;
            }
            if (*AttackVariants_Popup::IsShowing) {
                StopFinger();
                timer = aim.firstDelay;
            } else if (timer <= 0) {
                timer += aim.period;
                RunFingerBlink(place);
            }
        }
    }
};

REGISTER_CLASS(AttackNoShieldTutorial);
REGISTER_CLASS(FirstAttackWithShieldTutorial);

}  // namespace Scripts
