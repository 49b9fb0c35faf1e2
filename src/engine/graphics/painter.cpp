/*
 * Turns polygons in a local space into textured, coloured vertices in the draw list. Draw projects
 * and clips a polygon in homogeneous coordinates, chooses one or two texture layers, and has Emit
 * divide by w and shade the corners for each layer. The list and the view are held by reference,
 * so both must outlive the painter.
 */
#include "engine/graphics/painter.h"

#include <algorithm>

#include "engine/graphics/texture.h"

namespace engine {

Painter::Painter(DrawList& list, const View& view, const Mat4& localToWorld, const Rect& clip, float opacity)
    : list(list), view(view), clip(clip), opacity(opacity) {
    SetSpace(localToWorld);
}

void Painter::SetSpace(const Mat4& localToWorld) { localToScreen = view.Projection() * localToWorld; }

void Painter::DrawQuad(const Sprite& sprite, Vec3 center, Vec3 halfWidth, Vec3 halfHeight, const Brush& brush) {
    const auto corner = [&](Vec2 uv) {
        // Maps uv from 0 to 1 onto -1 to 1, so uv (1, 0) lands at center + halfWidth - halfHeight.
        return Corner{Vec4(center + halfWidth * (2 * uv.x - 1) + halfHeight * (2 * uv.y - 1), 1), uv};
    };
    Draw(sprite, Polygon{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, brush);
}

void Painter::Draw(const Sprite& sprite, Polygon polygon, const Brush& brush) {
    if (brush.color.a <= 0) return;
    Project(polygon);
    // Emit reads the first corner, so a polygon that was clipped away must not get there.
    if (polygon.IsEmpty()) return;

    const SpriteFrame& frame = (sprite ? sprite : Sprite::White()).Frame();
    // Colours are premultiplied, so a vertex without alpha adds its light and covers nothing.
    const float cover = brush.additive ? 0 : 1;
    const auto grey = brush.saturation < 1 ? frame.texture->GreyCopy(frame.area) : nullptr;
    // Without a grey copy the sprite is drawn once in full colour, whatever the saturation.
    if (!grey) return Emit(polygon, brush.color, {frame.texture, frame.area, 1, cover});

    // The grey copy covers the background and the colour is added to it, which is an exact mix at any opacity.
    const float saturation = std::max(brush.saturation, 0.0f);
    const PixelRect greyArea{Texture::kGreyMargin, Texture::kGreyMargin, frame.area.width, frame.area.height};
    // At saturation 0.25 this layer brings 0.75 of the light and all of the cover; the next adds
    // the other 0.25 of the light and no cover.
    Emit(polygon, brush.color, {grey, greyArea, 1 - saturation, cover});
    if (saturation > 0) Emit(polygon, brush.color, {frame.texture, frame.area, saturation, 0});
}

void Painter::Project(Polygon& polygon) const {
    const Vec2 clipMax = clip.Max();
    bool isInside = true;
    for (Corner& corner : polygon.corners) {
        const Vec4 point = localToScreen * corner.position;
        corner.position = point;
        // The bounds are multiplied by w so that the division can wait until the polygon is
        // clipped. A polygon inside all six planes needs no cuts, but its corners still have to be
        // left projected.
        isInside = isInside && point.z >= view.nearClip && point.z <= view.farClip && point.x >= clip.min.x * point.w &&
                   point.x <= clipMax.x * point.w && point.y >= clip.min.y * point.w && point.y <= clipMax.y * point.w;
    }
    if (isInside) return;

    polygon.Cut([this](const Vec4& point) { return point.z - view.nearClip; });
    polygon.Cut([this](const Vec4& point) { return view.farClip - point.z; });
    // With a left bound of 100 and w 2, a point at x 150 has height -50 and is cut, since it would
    // land at 75.
    polygon.Cut([this](const Vec4& point) { return point.x - clip.min.x * point.w; });
    polygon.Cut([&](const Vec4& point) { return clipMax.x * point.w - point.x; });
    polygon.Cut([this](const Vec4& point) { return point.y - clip.min.y * point.w; });
    polygon.Cut([&](const Vec4& point) { return clipMax.y * point.w - point.y; });
}

void Painter::Emit(const Polygon& polygon, const Color& color, const Layer& layer) {
    // uv runs upward and texels run downward, so the origin is the bottom edge and the vertical
    // span is negative: for y 10 and height 20, uv.y 0 gives 30 and uv.y 1 gives 10.
    const Vec2 texelOrigin(layer.area.x, layer.area.y + layer.area.height);
    const Vec2 texelSpan(layer.area.width, -layer.area.height);
    const auto shade = [&](const Vec4& tint) {
        // Capped before the opacity is applied, so that a fade still shows on a strong tint: 2 at
        // opacity 0.5 gives 0.5 and not 1.
        const float alpha = std::min(color.a * tint.a, 1.0f) * opacity;
        const float light = alpha * layer.light;
        return Pixel::From(color.r * tint.r * light, color.g * tint.g * light, color.b * tint.b * light,
                           alpha * layer.cover);
    };
    // Most polygons are of one colour.
    const Vec4 firstTint = polygon.corners.front().tint;
    const Pixel firstColor = shade(firstTint);

    boost::container::static_vector<Vertex, Polygon::kMostCorners> vertices;
    for (const auto& [position, uv, tint] : polygon.corners) {
        vertices.push_back({.position = Vec2(position) / position.w,
                            .texel = texelOrigin + uv * texelSpan,
                            .color = tint == firstTint ? firstColor : shade(tint)});
    }
    list.AddPolygon(layer.texture, {vertices.data(), vertices.size()});
}

}  // namespace engine
