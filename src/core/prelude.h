#pragma once

// The part of the engine that nearly all game code uses, visible in the game's namespace.

#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/base/guard.h"
#include "engine/base/hook.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/library.h"
#include "engine/data/reflection.h"
#include "engine/scene/scene.h"
#include "engine/tasks/waits.h"

namespace Scripts {
using namespace engine;
}
