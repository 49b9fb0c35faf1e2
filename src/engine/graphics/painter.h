#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/polygon.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/view.h"

namespace engine {

struct Brush {
    Color color;
    /// Adds light instead of covering what lies behind.
    bool additive = false;
    /// 0 is grey and 1 full colour.
    float saturation = 1;
};

/// What a drawable draws with. Coordinates are those of its node; the camera, masks and fading groups are applied.
class Painter {
public:
    /// `clip` is in screen coordinates.
    Painter(DrawList& list, const View& view, const Mat4& localToWorld, const Rect& clip, float opacity);

    /// From here on, coordinates are those of another space. The identity matrix gives the world's.
    void SetSpace(const Mat4& localToWorld);
    /// The world's directions that point right and up on the screen, for pictures that face the camera.
    Vec3 ScreenRight() const { return view.right; }
    Vec3 ScreenUp() const { return view.up; }

    /// An empty sprite draws a plain fill.
    void Draw(const Sprite& sprite, const Rect& rect, const Brush& brush) { Draw(sprite, Polygon(rect), brush); }
    void Draw(const Sprite& sprite, Polygon polygon, const Brush& brush);
    /// The whole sprite, reaching from `center` to either side by `halfWidth` and by `halfHeight`.
    void DrawQuad(const Sprite& sprite, Vec3 center, Vec3 halfWidth, Vec3 halfHeight, const Brush& brush);

private:
    struct Layer {
        std::shared_ptr<Texture> texture;
        PixelRect area;
        /// Scale the brush's premultiplied colour and its alpha.
        float light;
        float cover;
    };

    void Project(Polygon& polygon) const;
    void Emit(const Polygon& polygon, const Color& color, const Layer& layer);

    DrawList& list;
    const View& view;
    Mat4 localToScreen{};
    Rect clip;
    float opacity;
};

}  // namespace engine
