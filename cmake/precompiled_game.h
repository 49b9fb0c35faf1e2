#pragma once

#include <ranges>
#include <unordered_set>

#include "cmake/precompiled.h"
#include "core/prelude.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_operation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/controls/button.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
