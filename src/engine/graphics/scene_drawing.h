#pragma once

#include "engine/graphics/draw_list.h"

namespace engine {

class Camera;

/// Everything on the screen: each camera's picture, then the overlay canvases. It needs no display.
DrawList DrawScene();

/// What one camera sees, its canvases included.
DrawList DrawCamera(const Camera& camera);

}  // namespace engine
