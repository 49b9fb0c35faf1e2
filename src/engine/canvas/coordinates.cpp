/*
 * Converts between screen points and a node's space through the view that draws the node. Each
 * conversion starts at ViewOf, which picks the camera from the node's outermost canvas or, in the
 * world, from the node's layer.
 */
#include "engine/canvas/coordinates.h"

#include "engine/canvas/canvas.h"

namespace engine {
namespace {

Ref<Camera> CameraThatDraws(const Node& node) {
    if (const auto canvas = Canvas::RootOf(node)) return canvas->DrawingCamera();
    auto cameras = Camera::All();
    // Works on a local list, so the cameras themselves are untouched. If none sees the layer, the
    // main camera stands in.
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return !camera->cullingMask.Contains(node.layer); });
    return cameras.empty() ? Camera::Main() : cameras.back();
}

}  // namespace

View ViewOf(const Node& node) {
    // The camera or screen may have changed since the canvas last followed it, so it is fitted
    // before anything is measured.
    if (const auto canvas = Canvas::RootOf(node)) canvas->Fit();
    const auto camera = CameraThatDraws(node);
    return camera ? camera->GetView() : View();
}

Vec2 ScreenPointOf(const Node& node) { return ViewOf(node).ToScreen(node.Position()); }

Rect ScreenRectOf(const Node& node) { return ViewOf(node).ToScreen(node.LocalRect(), node.WorldMatrix()); }

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    // The plane may give no point, in which case the node's origin is the answer.
    return ViewOf(node).ToPlane(screenPoint, node.WorldMatrix()).value_or(Vec2(0));
}

Vec3 ScreenToWorld(const Node& node, Vec2 screenPoint) { return node.ToWorld({ScreenToLocal(node, screenPoint), 0}); }

}  // namespace engine
