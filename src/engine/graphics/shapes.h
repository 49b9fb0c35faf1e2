#pragma once

#include <functional>

#include "engine/graphics/polygon.h"
#include "engine/graphics/sprite.h"

namespace engine {

using PolygonSink = std::function<void(const Polygon&)>;

/// Covers `rect` with the sprite so that its borders keep their size, times `borderScale`. Borders that do not fit
/// shrink in proportion, which keeps round corners round. A sprite without borders is simply stretched.
void Slice(const Sprite& sprite, const Rect& rect, float borderScale, const PolygonSink& sink);

/// Covers the ellipse inside `rect`, with a soft edge, with the middle of the sprite.
void CutRound(const Sprite& sprite, const Rect& rect, const PolygonSink& sink);

/// Hands on the part of `polygon` that a hand from `center` sweeps as it turns from twelve o'clock by `turns`:
/// clockwise when that is positive.
void CutSector(const Polygon& polygon, Vec2 center, float turns, const PolygonSink& sink);

}  // namespace engine
