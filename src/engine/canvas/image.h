#pragma once

#include <optional>
#include <vector>

#include "engine/base/enum.h"
#include "engine/canvas/graphic.h"
#include "engine/graphics/shapes.h"

namespace engine {

/// From the left, from the bottom, or clockwise from twelve o'clock.
BOOST_DEFINE_ENUM_CLASS(FillMethod, Horizontal, Vertical, Radial)

/// A slanted gleam that crosses an image now and then. Times are seconds.
struct Shine {
    float period = 3;
    float duration = 0.7f;
    /// A share of the period, so that neighbours need not gleam together.
    float phase = 0;
    /// A share of the way across.
    float width = 0.35f;
    float strength = 0.5f;

    FIELDS(period, duration, phase, width, strength)
};

/// Fills its node's rectangle with a sprite, sliced if the sprite has borders, or without one with plain colour.
class Image final : public Graphic {
public:
    Sprite sprite;
    /// Fits the whole sprite into the rectangle, unstretched.
    bool preserveAspect = false;
    /// Cuts a disc out of the sprite's middle, as for an avatar.
    bool round = false;
    float borderScale = 1;
    /// The share that shows. A sliced bar grows with both its ends intact.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;
    std::optional<VerticalGradient> gradient;
    std::optional<Shine> shine;

    FIELDS_AFTER(Graphic, sprite, preserveAspect, round, borderScale, fillAmount, fillMethod, fillReversed, gradient,
                 shine)

    Image() { raycastTarget = true; }

    /// Gives the node the sprite's own size.
    void SetNativeSize();

    void Draw(Painter& painter) const override;
    std::vector<Sprite> Sprites() const override { return {sprite}; }

private:
    Rect ShownRect() const;
    void Cover(const Rect& rect, const PolygonSink& sink) const;
    void CoverFilledPart(const Rect& rect, const PolygonSink& sink) const;
    void DrawShine(Painter& painter, const Rect& rect) const;
};

}  // namespace engine
