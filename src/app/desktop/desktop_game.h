#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "platform/device.h"

namespace Scripts {

struct DesktopSettings {
    std::filesystem::path dataFolder;
    std::optional<engine::Vec2> windowSize;
    /// Without a slash at its end. When empty, a server is started inside the game.
    std::string serverUrl;
    std::string link;
    platform::DeviceKind deviceKind = platform::DeviceKind::Android;
    std::string version;
};

/// Plays the game in a window until it is closed. Throws, with a sentence for the player, when it cannot start; when
/// that is because the built-in server cannot open the world, only once the window has told the player.
void PlayOnDesktop(const DesktopSettings& settings);

}  // namespace Scripts
