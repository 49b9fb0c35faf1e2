#pragma once

#include "engine/graphics/view.h"
#include "engine/scene/node.h"

/// Conversions between the screen and a node, whether that is on an overlay, on a camera's canvas or in the world.
namespace engine {

/// The view in which the node is drawn. For the world, that of the last camera that sees its layer.
View ViewOf(const Node& node);

Vec2 ScreenPointOf(const Node& node);
/// The upright box around the node's rectangle.
Rect ScreenRectOf(const Node& node);

/// The point of the node's plane that lies under a screen point, in the node's own space; its origin while the node is
/// scaled to nothing.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
/// The same point in the world: the place to put something of the node's canvas so that it appears at `screenPoint`.
Vec3 ScreenToWorld(const Node& node, Vec2 screenPoint);

}  // namespace engine
