/*
 * Runs timed changes on objects, once per animation phase. A Tween is a handle to shared state
 * that its constructor also puts on a per-run list, so the tween goes on when the handle is
 * dropped. Each frame Advance turns elapsed time into a loop number and a fraction, and Apply
 * eases that and calls the step. Finishing, killing, a dead target and a failed step all go
 * through End, which only marks the state; the list drops it after the next round. Setters write
 * to the shared state, so they affect a running tween through any copy of its handle.
 */
#include "engine/tween/tween.h"

#include "engine/base/hook.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"

namespace engine {

struct detail::TweenState {
    Ref<Object> target;
    float duration = 0;
    // Called at the first applied frame, after any delay, to produce the step; a starting value
    // read in it is therefore current by then.
    std::function<Tween::Step()> begin;
    Tween::Step step;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    float delay = 0;
    // A negative count repeats until the tween is killed, its target dies or a step fails.
    int loops = 1;
    bool isBackAndForth = false;
    bool isUnscaled = false;
    Hook<void()> onComplete;
    Hook<void()> onUpdate;
    double elapsed = 0;
    bool isActive = true;
    Completion<> ended;

    void Advance() {
        if (!isActive) return;
        if (!target) return End(false);
        elapsed += isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        const double time = elapsed - delay;
        if (time < 0) return;
        // Two loops of 1 second end from 1.99999 on. A duration of zero finishes as soon as the
        // delay is over, even with endless loops, and so never reaches the division below.
        if (duration <= 0 || (loops >= 0 && time + kTolerance >= duration * static_cast<float>(loops))) {
            return End(true);
        }
        // With a duration of 0.5, a time of 1.2 is loop 2 at 0.4.
        if (!Apply(static_cast<int>(time / duration), static_cast<float>(std::fmod(time / duration, 1.0)))) End(false);
    }

    /// False when the step failed, which has been logged.
    bool Apply(int loop, float t) {
        if (isBackAndForth && loop % 2 == 1) t = 1 - t;
        bool isApplied = false;
        RunLogged([&] {
            if (!step) step = begin();
            // The fraction is stretched over the curve's own length: a curve that ends at 2 is
            // read at 1 when halfway.
            step(curve ? curve->Evaluate(t * curve->EndTime()) : Evaluate(ease, t));
            onUpdate();
            // Reached only if nothing above threw, so a failing update callback stops the tween
            // just like a failing step.
            isApplied = true;
        });
        return isApplied;
    }

    void End(bool complete) {
        // Cleared before any callback runs, so a callback that kills this tween returns here
        // instead of ending it twice.
        if (!std::exchange(isActive, false)) return;
        // Lands exactly on the final value, which frame times would miss. Two loops back and forth
        // finish in loop 1, where 1 is turned into 0, back at the start. The completion callback
        // is skipped if this last step fails.
        if (complete && target && Apply(std::max(loops - 1, 0), 1)) RunLogged(onComplete);
        onComplete.Clear();
        onUpdate.Clear();
        // Completes for killed and failed tweens as well, so whoever awaits the task is not left
        // hanging.
        ended.Complete();
    }

    // Sums of frame times fall just short of a round duration, which would cost a whole frame.
    static constexpr double kTolerance = 1e-5;
};

namespace {
struct TweenList {
    std::vector<std::shared_ptr<detail::TweenState>> running;

    TweenList() {
        Runtime::Current().On(Phase::Animation).Add(nullptr, [this] {
            // Walks a copy, since a step may start tweens and so grow the list; those first
            // advance in the next round.
            for (const auto& tween : std::vector(running)) tween->Advance();
            std::erase_if(running, [](const auto& tween) { return !tween->isActive; });
        });
    }
};

PerRun<TweenList> tweenList;
}  // namespace

Tween::Tween(Ref<Object> target, float duration, std::function<Step()> begin)
    : state(std::make_shared<detail::TweenState>()) {
    if (!target) throw DeadReference("A tween needs a live target");
    state->target = std::move(target);
    state->duration = duration;
    state->begin = std::move(begin);
    tweenList->running.push_back(state);
}

Tween Tween::SetEase(Ease ease) const {
    if (state) {
        state->ease = ease;
        // Apply prefers a curve, so an old one would hide the new ease.
        state->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (state) state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, bool backAndForth) const {
    if (state) {
        state->loops = count;
        state->isBackAndForth = backAndForth;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (state) state->isUnscaled = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const { return OnComplete(nullptr, std::move(callback)); }

Tween Tween::OnComplete(Ref<Object> owner, std::function<void()> callback) const {
    // Ignored once the tween has ended, as its hooks have been cleared and will not run again.
    if (IsActive()) state->onComplete.Set(std::move(owner), std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (IsActive()) state->onUpdate.Set(nullptr, std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) const {
    // The callback may overwrite this very handle.
    if (const auto killed = state) killed->End(complete);
}

bool Tween::IsActive() const { return state && state->isActive; }

Task<> Tween::AsTask() const { return state ? state->ended.AsTask() : Task<>(); }

void KillTweens(const Ref<Object>& target, bool complete) {
    // A copy again, because completion callbacks may start tweens; those are not killed by this
    // call.
    for (const auto& tween : std::vector(tweenList->running)) {
        if (tween->target == target) tween->End(complete);
    }
}

void KillNodeTweens(const Ref<Node>& node, bool complete) {
    if (!node) return;
    for (const auto& component : std::vector(node->Components())) KillTweens(component, complete);
    KillTweens(node, complete);
}

void KillAllTweens() {
    // Targets stay as they are and no completion callbacks run.
    for (const auto& tween : std::vector(tweenList->running)) tween->End(false);
}

bool IsTweening(const Ref<Object>& target) {
    // Ended tweens stay listed until the next animation round, so being listed is not enough.
    return std::ranges::any_of(tweenList->running,
                               [&](const auto& tween) { return tween->isActive && tween->target == target; });
}

}  // namespace engine
