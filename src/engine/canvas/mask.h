#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Hides, and keeps from the pointer, whatever below it leaves its node's rectangle: on a canvas or in the world.
/// A turned mask cuts along the upright box around it.
class Mask final : public Component {};

}  // namespace engine
