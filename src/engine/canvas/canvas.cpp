/*
 * Keeps an outermost canvas exactly covering the screen, either in screen coordinates or on a
 * plane in front of its camera. Fit does the work: it takes the view from DrawingCamera and the
 * scale from ScaleFactor, then sets the node's size, scale, rotation and position.
 */
#include "engine/canvas/canvas.h"

#include <cmath>

#include "engine/data/reflection.h"
#include "engine/graphics/screen.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_CLASS(Canvas);
REGISTER_CLASS(CanvasScaler);

Ref<Canvas> Canvas::RootOf(const Node& node) {
    // Asks the parents first, so the outermost canvas wins over any nested one.
    const auto outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
    return outer ? outer : node.Get<Canvas>();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    worldCamera = std::move(camera);
    Fit();
}

Ref<Camera> Canvas::DrawingCamera() const {
    if (renderMode == RenderMode::Overlay) return nullptr;
    return worldCamera ? worldCamera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const auto scaler = node->Get<CanvasScaler>();
    if (!scaler) return 1;
    const Vec2 ratio = Screen::Size() / scaler->referenceResolution;
    // Blends the two ratios by multiplying powers, so doubling and halving cancel out: ratios of 2
    // and 0.5 with a match of 0.5 give a scale of 1.
    return std::pow(ratio.x, 1 - scaler->matchWidthOrHeight) * std::pow(ratio.y, scaler->matchWidthOrHeight);
}

void Canvas::Fit() {
    // A nested canvas keeps the place its own layout gives it.
    if (RootOf(*node).Get() != this) return;
    const auto camera = DrawingCamera();
    const View view = camera ? camera->GetView() : View();
    const float distance = camera ? planeDistance : 0;
    const float scale = ScaleFactor();
    // Dividing by the scale here and multiplying by it below leaves the node as large as the
    // screen, while its children measure in canvas units.
    node->SetSize(Screen::Size() / scale);
    node->SetLocalScale(scale * view.UnitsPerPixelAt(distance));
    node->SetRotation(camera ? camera->node->Rotation() : Quat(1, 0, 0, 0));
    // A node's position is that of its pivot, so the ray goes through the pixel where the pivot
    // belongs, not always the screen's centre.
    node->SetPosition(view.RayThrough(Screen::Size() * node->Pivot()).At(distance));
}

}  // namespace engine
