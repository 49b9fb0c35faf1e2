#pragma once

#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;

namespace detail {
struct TweenState;
}

/// A handle to a running animation of one property. It starts in the next animation phase, reads its start value when
/// its delay is over, runs on while its target is inactive, and is killed when the target is destroyed.
/// `co_await tween` resumes when it completes or is killed. On an empty or ended handle every call does nothing.
class Tween {
public:
    /// Applies eased progress: 0 at the start, 1 at the end, beyond that where the ease overshoots.
    using Step = std::function<void(float progress)>;

    Tween() = default;

    /// `begin` runs once, when the delay is over, and returns the step.
    Tween(Ref<Object> target, float duration, std::function<Step()> begin);

    Tween SetEase(Ease ease) const;
    /// The curve's whole time range is stretched over the duration.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times, or for ever if negative; with `backAndForth`, every second time in reverse.
    Tween SetLoops(int count, bool backAndForth = false) const;
    /// Keeps running at time scale 0.
    Tween SetUnscaled() const;

    /// Replaces the callback for completion. It is not called for a tween that is killed without completing.
    Tween OnComplete(std::function<void()> callback) const;
    /// For a callback that uses an object which may be destroyed before the target is.
    Tween OnComplete(Ref<Object> owner, std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;

    /// Stops where it is, or jumps to the end and completes.
    void Kill(bool complete = false) const;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    Task<> AsTask() const;

private:
    std::shared_ptr<detail::TweenState> state;
};

/// Kills the tweens whose target is that very node or component.
void KillTweens(const Ref<Object>& target, bool complete = false);

/// Kills the tweens of a node and of its components.
void KillNodeTweens(const Ref<Node>& node, bool complete = false);

void KillAllTweens();
bool IsTweening(const Ref<Object>& target);

}  // namespace engine
