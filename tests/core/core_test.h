#pragma once

#include <gmock/gmock.h>

#include "core/hooks.h"
#include "platform/memory/memory_platform.h"
#include "tests/support/engine_test.h"

namespace Scripts {

/// Comes before the engine among a fixture's bases, so that the services outlast the scene.
struct InstalledPhone {
    platform::MemoryPlatform phone;
    platform::Installation installation{phone.MakeServices()};
};

/// A running engine on a phone that keeps its storage across Restart().
class CoreTest : protected InstalledPhone, public EngineTest {};

}  // namespace Scripts
