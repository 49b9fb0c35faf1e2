#pragma once

#include <filesystem>

#include "engine/display/display.h"
#include "engine/runtime.h"
#include "platform/services.h"
#include "server/unusable_world.h"

namespace Scripts {

/// Shown in place of the game when its built-in server cannot open the world: a sheet of the system that says so,
/// names the file and what the player can do about it, and quits.
class WorldFaultWindow {
public:
    WorldFaultWindow(engine::Clock& clock, engine::Display& display, const std::filesystem::path& world,
                     server::UnusableWorld::Cause cause, const engine::RuntimeOptions& options = {});

    void Frame();
    bool HasQuit() const { return runtime.HasQuit(); }

private:
    engine::Display& display;
    platform::Installation installation;
    engine::Runtime runtime;
};

}  // namespace Scripts
