#pragma once

#include "engine/graphics/camera.h"

namespace engine {

/// A light that shines along its node's z axis. The art has its light painted in, so this only describes the stage.
class Light final : public Component {
public:
    LayerMask cullingMask = LayerMask::Everything();
};

}  // namespace engine
