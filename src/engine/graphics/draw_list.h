#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

class Texture;

struct Vertex {
    /// In screen coordinates.
    Vec2 position;
    /// In texture pixels from the top left.
    Vec2 texel;
    /// Multiplies the texture. Colour with no alpha adds light, so glows need no draw call of their own.
    Pixel color;
};

/// One picture of the screen as triangles, in as few draw calls as keep that picture the same: a shape joins an
/// earlier batch of its texture unless something drawn in between overlaps it.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        /// The box around each shape.
        std::vector<Rect> covered;
    };

    explicit DrawList(Vec2 size, Pixel background = {}) : size(size), background(background) {}

    /// Covers everything drawn so far.
    void Clear(Color color);
    /// Adds a convex polygon to the current shape. Another texture begins another shape.
    void AddPolygon(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners);
    /// Places the current shape. Polygons that lie close together, like the letters of a label, are best placed as one.
    void EndShape();

    Vec2 Size() const { return size; }
    Pixel Background() const { return background; }
    /// One for each draw call.
    const std::vector<Batch>& Batches() const { return batches; }

private:
    Batch& BatchFor(const std::shared_ptr<Texture>& texture, const Rect& box);

    Vec2 size;
    Pixel background;
    std::vector<Batch> batches;
    Batch shape;
};

}  // namespace engine
