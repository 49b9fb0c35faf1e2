#pragma once

#include "ui/toolkit.h"

namespace Scripts {

/// Stamps a picture or a text into place: it shrinks from a large size while it fades in from the alpha it has.
struct ScaleAndFadeTween {
    TweenTransition fadeTween;
    float startSize = 5;
    TweenTransition scaleTween;
    FIELDS(fadeTween, startSize, scaleTween)

    /// Each lasts as long as the longer of the two timings.
    Task<> Do(const Ref<Graphic>& target) const { return Appear(target, Vec3(startSize)); }
    Task<> DoHorizontal(const Ref<Graphic>& target) const { return Appear(target, Stretched()); }
    Task<> DoHorizontalBack(const Ref<Graphic>& target) const { return Run(target, 0, Stretched()); }

private:
    Vec3 Stretched() const { return {startSize, 1, 1}; }
    Task<> Appear(const Ref<Graphic>& target, Vec3 fromScale) const;
    Task<> Run(const Ref<Graphic>& target, float alpha, Vec3 scale) const;
};

}  // namespace Scripts
