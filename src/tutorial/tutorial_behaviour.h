#pragma once

#include "core/order/task_to_run.h"
#include "core/prelude.h"
#include "engine/data/data_asset.h"
#include "ui/motion/tween_transition.h"

namespace Scripts {

/// A lesson. The manager hands out clones of the authored ones; a clone that is valid is either queued in
/// OrderedExecution, or armed and run when its trigger comes.
///
/// A relogin expires every clone that has been armed or run, and with it its flows, handlers and hooks. What a lesson
/// locks, it holds with a guard.
class TutorialBehaviour : public DataAsset, public ITaskToRun {
public:
    static constexpr const char* mandatoryTutorialKey = "MANDATORY_TUTORIAL";
    static constexpr const char* petTutorialKey = "UNLOCK_PET";

    /// What the server remembers the finished lesson by.
    std::string key;
    FIELDS(key)

    /// The finger returns to the spin button for as long as this holds.
    static inline PerRun<bool> isNeedToShowSpinFinger;

    /// Whether the lesson applies now.
    virtual bool IsValid() = 0;

    /// Does nothing if the key has been finished while the lesson waited in the queue.
    Task<> TaskToRun() override;
    TypeOrder Order() const override { return TypeOrder::tutorial; }

    /// Arms the lesson: the manager keeps it alive from here on, and cancels it at a relogin.
    void CreateCancelToken();
    /// Arms the lesson and lets it wait for its own trigger.
    void RunAwaiting();
    void RunTutorial();

    /// From arming to running.
    bool IsAwaiting = false;
    Task<> ProcessTask;

protected:
    /// Sees to it that RunTutorial is called when the time has come.
    virtual void Awaiting() { RunTutorial(); }
    virtual Task<> Process() = 0;

    static bool IsFinished(std::string_view tutorialKey);
    static void Report(const char* lesson, int chainStepNumber, const char* status = "begin");
    static Guard LockSwipe();
    /// Ends autospin, and waits until no spin, screen switch or ascension has the stage, and until the screen is no
    /// longer darkened, as it is under another lesson's popup or a purchase.
    Task<> UntilPlayerIsFree();

    // The finger stays where it is afterwards, until StopFinger or the next screen switch. Offsets are screen pixels.

    /// At an anchored position, which is measured from the bottom left.
    static Task<> RunFingerBlink(Vec2 pos, Vec2 offset = Vec2(0), float rotation = 0, bool inPopupCanvas = false,
                                 bool useXUI = false);
    /// At a world position.
    static Task<> RunFingerBlink(Vec3 pos, Vec2 offset = Vec2(0), float rotation = 0, bool inPopupCanvas = false);
    static Task<> RunFingerMove(Vec3 pos, float valueToMove, float moveDuration, float waitDuration,
                                Vec2 offset = Vec2(0), float rotation = 0, bool inPopupCanvas = false);
    static void StopFinger();

    /// Calls `show` after `firstDelay` and then once every `period`. The guard ends that and removes the finger.
    Guard RepeatFinger(float firstDelay, float period, std::function<void()> show);
    /// The same with a blink over a node.
    Guard PointAt(const Ref<Node>& target, float firstDelay, float period, Vec2 offset, float rotation = 0);

    /// Blinks over the spin button whenever the machine has stood idle. A loop that runs already keeps its values.
    void StartShowSpinFinger(float timeToFirstShow, float timeToShow, Vec2 additionalFingerOffset);
    static void StopShowSpinFinger() { *isNeedToShowSpinFinger = false; }

    /// A screen position as an anchored position on the root canvas.
    static Vec2 ToCanvasUnits(Vec2 screenPoint);

    // Popups

    /// A pooled instance, in the place that its template gives it.
    static Ref<Node> TakeFromPool(const Ref<Node>& source, const Ref<Node>& parent);
    /// Grows a popup from nothing, with the sound and a wave of the guide.
    static Tween PopUp(const Ref<Node>& popup, const TweenTransition& upscale);
    static Tween PopDown(const Ref<Node>& popup, const TweenTransition& downscale);
    /// PopDown for a pooled popup, which nobody has to wait for.
    static void PopDownIntoPool(const Ref<Node>& popup, const TweenTransition& downscale);
    static Task<> ClickOfFirstButton(const Ref<Node>& root);

    /// Shows a popup until its first button is clicked.
    Task<> ShowPopupInner(const Ref<Node>& source, const Ref<Node>& parent, const TweenTransition& popupUpscale,
                          const TweenTransition& popupDownscale, bool isNeedHighlight);
    /// Shows a popup until the task that `closesOn` makes for the instance has finished.
    Task<> ShowPopupInner(Ref<Node> source, Ref<Node> parent, TweenTransition popupUpscale,
                          TweenTransition popupDownscale, std::function<Task<>(const Ref<Node>&)> closesOn,
                          bool isNeedHighlight);

private:
    Task<> RunFingerLoop(float firstDelay, float period, std::function<void()> show, CancellationToken token);
    Task<> RunSpinFinger(float timeToFirstShow, float timeToShow, Vec2 offset);
};

}  // namespace Scripts
