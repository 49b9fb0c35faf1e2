#pragma once

#include "core/prelude.h"
#include "engine/tween/tweens.h"

namespace Scripts {

/// The authored timing of an animation. In YAML: a map, or the name of a `TweenTransition` style.
///
/// `co_await showTransition.Scale(panel, 1)` starts a tween with this timing and waits for it.
struct TweenTransition {
    float duration = 0.5f;
    float delay = 0;
    Ease ease = Ease::Linear;
    /// Used when `ease` is Unset.
    Curve easeCurve;
    FIELDS(duration, delay, ease, easeCurve)

    void Read(const Value& value, const Reader& reader);

    /// How long after its start a tween with this timing ends.
    float length() const { return duration + delay; }

    /// Gives a tween that was made with `duration` the delay and the easing.
    Tween Setup(Tween tween) const;

    /// The same for the tween that `factory(value, duration)` makes.
    template <class T, std::invocable<T, float> Factory>
    Tween Setup(T value, Factory factory) const {
        return Setup(factory(value, duration));
    }

    /// Feeds `setter` for as long as `owner` lives.
    Tween To(Ref<Object> owner, float start, float end, std::function<void(float)> setter) const {
        return Setup(TweenValue(std::move(owner), start, end, duration, std::move(setter)));
    }

    Tween Scale(const Ref<Node>& node, float to) const { return Setup(TweenScale(node, to, duration)); }
    Tween Scale(const Ref<Node>& node, Vec3 to) const { return Setup(TweenScale(node, to, duration)); }
    Tween Slide(const Ref<Node>& node, Vec2 to) const { return Setup(TweenAnchoredPosition(node, to, duration)); }
    Tween SlideX(const Ref<Node>& node, float to) const { return Setup(TweenAnchoredX(node, to, duration)); }
    Tween SlideY(const Ref<Node>& node, float to) const { return Setup(TweenAnchoredY(node, to, duration)); }
    /// In world space.
    Tween Move(const Ref<Node>& node, Vec3 to) const { return Setup(TweenMove(node, to, duration)); }
    Tween Rotate(const Ref<Node>& node, float angle) const { return Setup(TweenRotation(node, angle, duration)); }
    Tween Resize(const Ref<Node>& node, Vec2 to) const { return Setup(TweenSize(node, to, duration)); }

    template <class T>
    Tween Fade(const Ref<T>& target, float alpha) const {
        return Setup(TweenFade(target, alpha, duration));
    }

    /// A copy whose duration and delay are each off by up to that much, either way.
    TweenTransition Clone(float durationRange = 0, float delayRange = 0) const;
};

}  // namespace Scripts
