#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {

/// Runs from whatever `get` yields at the start to `to`.
template <class T, class Get, class Set>
Tween TweenProperty(Ref<Object> target, Get get, Set set, T to, float duration) {
    return Tween(std::move(target), duration, [=]() -> Tween::Step {
        return [from = T(get()), to, set](float t) { set(t == 1 ? to : Mix(from, to, t)); };
    });
}

Tween TweenValue(Ref<Object> owner, float from, float to, float duration, std::function<void(float)> set);

/// In world space.
Tween TweenMove(Ref<Node> node, Vec3 to, float duration);
Tween TweenLocalMove(Ref<Node> node, Vec3 to, float duration);
Tween TweenAnchoredPosition(Ref<Node> node, Vec2 to, float duration);
Tween TweenAnchoredX(Ref<Node> node, float to, float duration);
Tween TweenAnchoredY(Ref<Node> node, float to, float duration);
Tween TweenScale(Ref<Node> node, Vec3 to, float duration);
Tween TweenScale(Ref<Node> node, float to, float duration);
/// Local angles in degrees, taken as they are: from 0 to 720 is two turns.
Tween TweenRotation(Ref<Node> node, Vec3 to, float duration);
Tween TweenRotation(Ref<Node> node, float angle, float duration);
/// World rotation, the short way round.
Tween TweenRotation(Ref<Node> node, Quat to, float duration);
/// The size delta.
Tween TweenSize(Ref<Node> node, Vec2 to, float duration);

/// Swings out by `punch` and dies down to the start. `vibrato` is swings per second; `elasticity`, from 0 to 1, is how
/// far it swings to the other side.
Tween PunchScale(Ref<Node> node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Ref<Node> node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Jitters the local position, ever less, and ends where it began.
Tween ShakePosition(Ref<Node> node, float duration, Vec3 strength, int vibrato = 10);

/// For anything with a `color`.
template <class T>
Tween TweenColor(Ref<T> target, Color to, float duration) {
    return TweenProperty(
        target, [target] { return target->color; }, [target](Color color) { target->color = color; }, to, duration);
}

/// For anything with an `alpha` or a `color`.
template <class T>
Tween TweenFade(Ref<T> target, float to, float duration) {
    const auto alpha = [target]() -> float& {
        if constexpr (requires { target->alpha; }) {
            return target->alpha;
        } else {
            return target->color.a;
        }
    };
    return TweenProperty(target, alpha, [alpha](float value) { alpha() = value; }, to, duration);
}

}  // namespace engine
