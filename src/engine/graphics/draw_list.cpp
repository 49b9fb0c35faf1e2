/*
 * Gathers polygons into a current shape and, once the shape ends, appends it to a batch of its
 * texture, which stands for one draw call. AddPolygon ends the shape by itself when the texture
 * changes, but the last shape reaches the batches only through EndShape. Indices count from the
 * start of the shape until then, because the batch is chosen by the box around the whole shape.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>

#include "engine/graphics/bounds.h"

namespace engine {
namespace {

// Room for a usual batch from the start spares it a dozen reallocations in every frame.
constexpr std::size_t kUsualQuadsInBatch = 32;

Rect BoxAroundVertices(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::Between(low, high);
}

}  // namespace

void DrawList::Clear(Color color) {
    batches.clear();
    // A shape that has not been placed yet goes too, along with its texture.
    shape = {};
    background = Pixel::From(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

void DrawList::AddPolygon(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners) {
    if (texture != shape.texture) {
        EndShape();
        shape.texture = texture;
    }
    const int first = static_cast<int>(shape.vertices.size());
    shape.vertices.insert(shape.vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: four corners that start at vertex 4 give the triangles 4, 5,
    // 6 and 4, 6, 7.
    for (int corner = 2; corner < std::ssize(corners); ++corner) {
        for (const int index : {first, first + corner - 1, first + corner}) shape.indices.push_back(index);
    }
}

void DrawList::EndShape() {
    if (!shape.indices.empty()) {
        const Rect box = BoxAroundVertices(shape.vertices);
        Batch& batch = BatchFor(shape.texture, box);
        // Must run before the vertices are appended, since the batch's old vertex count is the
        // offset: with 8 vertices there, index 0 becomes 8.
        for (int& index : shape.indices) index += static_cast<int>(batch.vertices.size());
        batch.vertices.insert(batch.vertices.end(), shape.vertices.begin(), shape.vertices.end());
        batch.indices.insert(batch.indices.end(), shape.indices.begin(), shape.indices.end());
        batch.covered.push_back(box);
    }
    shape.vertices.clear();
    shape.indices.clear();
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, const Rect& box) {
    // The earlier a shape is drawn, the more batches are left for the shapes on top of it to join.
    const auto first = std::ranges::find(batches, texture, &Batch::texture);
    const auto overlaps = [&](const Rect& other) { return Overlap(other, box); };
    Batch* earliest = nullptr;
    // Goes back from the newest batch and stops at one that the box overlaps, as the shape must
    // not slip beneath it. With batches of textures A, B, A and a new A shape that overlaps only
    // B, it passes the last A, stops at B and returns the last A.
    for (auto batch = batches.end(); batch != first;) {
        --batch;
        // Noted before the overlap test, because a batch of the same texture can be joined even
        // where it overlaps: the shape is appended and so drawn after it.
        if (batch->texture == texture) earliest = &*batch;
        if (batch == first || std::ranges::any_of(batch->covered, overlaps)) break;
    }
    if (earliest) return *earliest;

    Batch& added = batches.emplace_back(Batch{.texture = texture});
    added.vertices.reserve(4 * kUsualQuadsInBatch);
    added.indices.reserve(6 * kUsualQuadsInBatch);
    added.covered.reserve(kUsualQuadsInBatch);
    return added;
}

}  // namespace engine
