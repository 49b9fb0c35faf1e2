/*
 * Gives the lessons their common life cycle and their tools: swipe locks, the repeating finger and
 * popups. A lesson is enlisted with the manager, may wait for a trigger, and then runs its
 * Process, whose task is kept so that the queue can wait for it. The finger and the highlights
 * belong to the manager and are shared by all lessons, so the helpers here end what they began
 * through guards or at the close of a popup.
 */
#include "tutorial/tutorial_behaviour.h"

#include "core/analytics/analytics_collector.h"
#include "core/async/button_awiter.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "engine/graphics/screen.h"
#include "slots/slot_machine_widget.h"
#include "tutorial/tutorial_manager.h"
#include "ui/hooks.h"
#include "ui/motion/character_animation.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

bool IsAscensionOnStage() {
    const auto screen = UIManager::Instance().currentScreen;
    // The gift lands in the new village, which has no toolbar until then.
    const bool isGiftLanding = screen == UIScreen::Village && !VillageHud::Toolbar()->node->IsActive();
    return UIHooks::Get().IsVillageComplete() || screen == UIScreen::VillageResult || screen == UIScreen::VillagesMap ||
           isGiftLanding;
}

}  // namespace

Task<> TutorialBehaviour::TaskToRun() {
    if (IsFinished(key)) return {};
    CreateCancelToken();
    RunTutorial();
    return ProcessTask;
}

void TutorialBehaviour::CreateCancelToken() {
    IsAwaiting = true;
    // The lesson must already be owned by a shared_ptr, or shared_from_this throws.
    TutorialManager::Instance().Enlist(std::static_pointer_cast<TutorialBehaviour>(shared_from_this()));
}

void TutorialBehaviour::RunAwaiting() {
    CreateCancelToken();
    Awaiting();
}

// Does not enlist the lesson, so a caller such as an event handler relies on its having been armed
// before.
void TutorialBehaviour::RunTutorial() {
    IsAwaiting = false;
    ProcessTask = Process();
}

bool TutorialBehaviour::IsFinished(std::string_view tutorialKey) {
    return Inventory::Instance().HasFinishedTutorial(tutorialKey);
}

void TutorialBehaviour::Report(const char* lesson, int chainStepNumber, const char* status) {
    AnalyticsCollector::Instance().SendEvent(
        EventType::tutorial, {{"name", lesson}, {"status", status}, {"chainStepNumber", chainStepNumber}});
}

Guard TutorialBehaviour::LockSwipe() {
    const Ref screens(&UIManager::Instance());
    screens->LockSwipe();
    return Finally([screens] { screens->UnlockSwipe(); });
}

Task<> TutorialBehaviour::UntilPlayerIsFree() {
    const auto machine = SlotMachine_Widget::Find();
    // Autospin goes first, since it could otherwise start one spin after another while the wait
    // below looks for a pause.
    if (machine->IsAutoSpin()) machine->StopAutoSpin();
    // The end of a spin may start a lesson of its own, and the lessons share one highlight and one fader.
    co_await WaitUntil([machine] {
        const auto& screens = UIManager::Instance();
        return !machine->IsProcessingSpin() && !screens.hasTransition && !screens.IsFaderShown() &&
               !IsAscensionOnStage();
    });
}

Task<> TutorialBehaviour::RunFingerBlink(Vec2 pos, Vec2 offset, float rotation, bool inPopupCanvas, bool useXUI) {
    auto& manager = TutorialManager::Instance();
    manager.BeginFinger(pos + Vec2(TutorialManager::PixelsToWorld(offset)), rotation, inPopupCanvas, useXUI);
    return manager.BlinkFinger();
}

Task<> TutorialBehaviour::RunFingerBlink(Vec3 pos, Vec2 offset, float rotation, bool inPopupCanvas) {
    auto& manager = TutorialManager::Instance();
    // The last argument differs between the overloads of BeginFinger: here it switches particles
    // off, while for an anchored position it selects the safe area.
    manager.BeginFinger(pos + TutorialManager::PixelsToWorld(offset), rotation, inPopupCanvas, false);
    return manager.BlinkFinger();
}

Task<> TutorialBehaviour::RunFingerMove(Vec3 pos, float valueToMove, float moveDuration, float waitDuration,
                                        Vec2 offset, float rotation, bool inPopupCanvas) {
    auto& manager = TutorialManager::Instance();
    manager.BeginFinger(pos + TutorialManager::PixelsToWorld(offset), rotation, inPopupCanvas, true);
    return manager.MoveFinger(valueToMove, moveDuration, waitDuration);
}

void TutorialBehaviour::StopFinger() { TutorialManager::Instance().EndFinger(); }

Guard TutorialBehaviour::RepeatFinger(float firstDelay, float period, std::function<void()> show) {
    const CancellationSource loop;
    RunFingerLoop(firstDelay, period, std::move(show), loop.Token());
    return Finally([loop] {
        // Cancelling comes first, or the loop could bring the finger back after its removal.
        loop.Cancel();
        StopFinger();
    });
}

Guard TutorialBehaviour::PointAt(const Ref<Node>& target, float firstDelay, float period, Vec2 offset, float rotation) {
    // The position is read again at each blink, so the finger follows a target that moves.
    return RepeatFinger(firstDelay, period, [=] { RunFingerBlink(target->Position(), offset, rotation); });
}

Task<> TutorialBehaviour::RunFingerLoop(float firstDelay, float period, std::function<void()> show,
                                        CancellationToken token) {
    co_await Delay(std::max(firstDelay, 0.0f), token);
    while (true) {
        show();
        // Waits for the longer of the two, so even a period of zero lets a frame pass between
        // calls. The loop has no exit of its own and ends only through the token.
        co_await WhenAll({Delay(period, token), NextFrame(token)});
    }
}

void TutorialBehaviour::StartShowSpinFinger(float timeToFirstShow, float timeToShow, Vec2 additionalFingerOffset) {
    // The flag is shared by all lessons, so a second call while it is set starts no second loop.
    // StopShowSpinFinger merely clears it, and the loop notices at its next frame.
    if (!std::exchange(*isNeedToShowSpinFinger, true))
        RunSpinFinger(timeToFirstShow, timeToShow, additionalFingerOffset);
}

Task<> TutorialBehaviour::RunSpinFinger(float timeToFirstShow, float timeToShow, Vec2 offset) {
    const auto machine = SlotMachine_Widget::Find();
    const Ref screens(&UIManager::Instance());
    bool wasIdle = false;
    for (float timer = timeToFirstShow; *isNeedToShowSpinFinger; co_await NextFrame()) {
        const bool isIdle =
            !machine->IsSpinning() && screens->currentScreen == UIScreen::Slotmachine && !screens->hasTransition;
        // Acts only in the frame in which idleness ends, so a finger that another lesson shows
        // later, while the machine is busy, is left alone.
        if (std::exchange(wasIdle, isIdle) && !isIdle) StopFinger();
        // Any busy frame resets the countdown to the repeat time. With 1 and 3 seconds, an idle
        // machine gets its first blink after 1 second, but one that is spinning when the loop
        // starts gets it 3 seconds after it comes to rest.
        timer = isIdle ? timer - Time::Delta() : timeToShow;
        if (timer > 0) continue;
        // Adding keeps the overshoot: a timer at -0.02 with a repeat of 3 goes on from 2.98, so
        // the blinks do not drift.
        timer += timeToShow;
        RunFingerBlink(machine->spinButton->node->Position(), offset);
    }
}

Vec2 TutorialBehaviour::ToCanvasUnits(Vec2 screenPoint) {
    // Scales by the share of the screen: on a 1920 x 1080 screen with a 960 x 540 canvas, the
    // point (480, 270) becomes (240, 135).
    return screenPoint / Screen::Size() * UIManager::Instance().RootCanvasTransform->Size();
}

Ref<Node> TutorialBehaviour::TakeFromPool(const Ref<Node>& source, const Ref<Node>& parent) {
    auto instance = DynamicPool::Instance().Get(source, parent);
    instance->name = source->name;
    instance->SetAnchoredPosition(source->AnchoredPosition());
    return instance;
}

Tween TutorialBehaviour::PopUp(const Ref<Node>& popup, const TweenTransition& upscale) {
    TutorialManager::Instance().popupOpenSound.Play();
    if (const auto guide = popup->GetInChildren<CharacterAnimation>()) guide->Wave();
    // A transition still running on the popup would work against the new one.
    KillTweens(popup);
    popup->SetLocalScale(0);
    return upscale.Scale(popup, 1);
}

Tween TutorialBehaviour::PopDown(const Ref<Node>& popup, const TweenTransition& downscale) {
    TutorialManager::Instance().popupCloseSound.Play();
    KillTweens(popup);
    return downscale.Scale(popup, 0);
}

void TutorialBehaviour::PopDownIntoPool(const Ref<Node>& popup, const TweenTransition& downscale) {
    PopDown(popup, downscale).OnComplete([popup] { DynamicPool::Instance().Return(popup); });
}

Task<> TutorialBehaviour::ClickOfFirstButton(const Ref<Node>& root) {
    return ButtonAwiter(root->GetInChildren<Button>());
}

Task<> TutorialBehaviour::ShowPopupInner(const Ref<Node>& source, const Ref<Node>& parent,
                                         const TweenTransition& popupUpscale, const TweenTransition& popupDownscale,
                                         bool isNeedHighlight) {
    return ShowPopupInner(source, parent, popupUpscale, popupDownscale, ClickOfFirstButton, isNeedHighlight);
}

// Takes its arguments by value because a coroutine outlives the call, and references to a caller's
// temporaries would dangle after the first wait.
Task<> TutorialBehaviour::ShowPopupInner(Ref<Node> source, Ref<Node> parent, TweenTransition popupUpscale,
                                         TweenTransition popupDownscale,
                                         std::function<Task<>(const Ref<Node>&)> closesOn, bool isNeedHighlight) {
    const auto popup = Instantiate(source, parent);
    PopUp(popup, popupUpscale);
    if (isNeedHighlight) TutorialManager::Instance().BeginElementHighlight(popup);
    co_await closesOn(popup);
    // Ends all highlights, not just the popup's, so one that the caller began beforehand goes too.
    if (isNeedHighlight) TutorialManager::Instance().EndElementHighlight();
    co_await PopDown(popup, popupDownscale);
    Destroy(popup);
}

}  // namespace Scripts
