#pragma once

#include "engine/base/enum.h"
#include "engine/graphics/camera.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(RenderMode, Overlay, Camera)

/// Draws the interface below it in the order of the tree. The outermost canvas keeps its node covering the screen. A
/// nested one matters only when it overrides the sorting, which lifts its part of the tree out to its own order, for
/// drawing and for the pointer alike. Disabling a canvas hides all that is on it.
///
/// An overlay canvas is drawn after all cameras, and its world coordinates are screen coordinates. A camera's canvas
/// stands in front of that camera and sorts among the world's sprites.
class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::Overlay;
    /// The main camera when empty.
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    bool overrideSorting = false;
    int sortingOrder = 0;

    FIELDS(renderMode, worldCamera, planeDistance, overrideSorting, sortingOrder)

    /// The outermost canvas on or above the node; empty for a node of the world.
    static Ref<Canvas> RootOf(const Node& node);

    /// Sets `worldCamera` and moves in front of it at once.
    void SetWorldCamera(Ref<Camera> camera);
    /// The camera that draws an outermost canvas; empty for an overlay.
    Ref<Camera> DrawingCamera() const;
    /// Screen pixels for each unit of an outermost canvas.
    float ScaleFactor() const;

    /// Follows the screen's size and the camera. It happens every frame; call it to measure right after a camera move.
    void Fit();

private:
    void Awake() override { Fit(); }
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

/// Scales the canvas on its node so that a layout made for one resolution fills the screen.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    /// At 0 the widths match, at 1 the heights.
    float matchWidthOrHeight = 0;

    FIELDS(referenceResolution, matchWidthOrHeight)
};

}  // namespace engine
