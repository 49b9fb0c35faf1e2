#pragma once

#include <optional>
#include <string>

#include "engine/display/display.h"
#include "engine/runtime.h"
#include "platform/services.h"

namespace Scripts {

struct LaunchOptions {
    /// Such as "http://127.0.0.1:8080", without a slash at its end.
    std::string serverUrl;
    /// What the server checks telemetry batches against.
    std::string telemetrySecret;
    /// The link that the game was opened with; empty for none.
    std::string link;
    /// With none, the scene starts empty.
    std::string firstScene = "Loading";
    engine::RuntimeOptions runtime;
};

/// One run of the game, from launch to exit, on whatever clock, display and services it is handed.
class Application {
public:
    Application(engine::Clock& clock, engine::Display& display, platform::Services services,
                const LaunchOptions& options);

    /// Takes the display's events, runs one frame and shows it. A paused game stands still, as it does on a phone.
    void Frame();
    /// Pointer and keyboard events reach the game in its next frame, all others at once.
    void Handle(const engine::DisplayEvent& event);

    bool HasQuit() const { return runtime.HasQuit(); }

private:
    engine::Display& display;
    // Before the runtime, since the game uses its services until its last object is gone.
    platform::Installation installation;
    engine::Runtime runtime;
};

/// Reads "540x960"; nothing for any other text, or for a size that no screen has.
std::optional<engine::Vec2> ParseSize(std::string_view text);

}  // namespace Scripts
