#include "engine/graphics/draw_list.h"

#include <algorithm>

#include "engine/graphics/bounds.h"

namespace engine {
namespace {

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
    for (int corner = 2; corner < std::ssize(corners); ++corner) {
        shape.indices.insert(shape.indices.end(), {first, first + corner - 1, first + corner});
    }
}

void DrawList::EndShape() {
    if (!shape.indices.empty()) {
        const Rect box = BoxAroundVertices(shape.vertices);
        Batch& batch = BatchFor(shape.texture, box);
        for (int& index : shape.indices) index += static_cast<int>(batch.vertices.size());
        batch.vertices.insert(batch.vertices.end(), shape.vertices.begin(), shape.vertices.end());
        batch.indices.insert(batch.indices.end(), shape.indices.begin(), shape.indices.end());
        batch.covered.push_back(box);
    }
    shape.vertices.clear();
    shape.indices.clear();
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, const Rect& box) {
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->texture == texture) return *batch;
        if (std::ranges::any_of(batch->covered, [&](const Rect& other) { return Overlap(other, box); })) break;
    }
    return batches.emplace_back(Batch{.texture = texture});
}

}  // namespace engine
