#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The node of the topmost graphic on a canvas that catches the pointer at this point; empty when there is none.
Ref<Node> Raycast(Vec2 screenPoint);

}  // namespace engine
