/*
 * Reads an animation's timing and applies its delay and easing to tweens.
 */
#include "ui/motion/tween_transition.h"

namespace Scripts {

void TweenTransition::Read(const Value& value, const Reader& reader) {
    const auto& style = ClassNameOf<TweenTransition>();
    // A scalar is looked up as a style's name, while a map is taken as it is.
    ReadFields(ApplyStyle(style, value.IsScalar() ? FindStyle(style, value) : value), FieldsOf(*this), reader);
}

Tween TweenTransition::Setup(Tween tween) const {
    tween.SetDelay(delay);
    return ease == Ease::Unset ? tween.SetEase(easeCurve) : tween.SetEase(ease);
}

TweenTransition TweenTransition::Clone(float durationRange, float delayRange) const {
    auto clone = *this;
    // A duration of 0.5 with a range of 0.1 gives between 0.4 and 0.6. The original is left
    // unchanged.
    clone.duration += Random::Range(-durationRange, durationRange);
    clone.delay += Random::Range(-delayRange, delayRange);
    return clone;
}

}  // namespace Scripts
