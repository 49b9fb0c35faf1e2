/*
 * Drives the game from launch to exit. The constructor installs the platform's services, starts
 * the runtime, adds service polling to its input phase and loads the first scene. Each frame then
 * hands the waiting display events to the engine, and runs and presents one step unless the game
 * is paused or has quit. Reading a screen size from text is a separate helper.
 */
#include "app/application.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/preferences.h"
#include "platform/sandbox/sandbox_services.h"

namespace Scripts {
namespace {

namespace event = engine::display_event;

// std::visit needs an overload for each kind of display event, so a new kind must be handled here
// before the code compiles.
struct EventForwarder {
    void operator()(const event::PointerDown& down) const { engine::Input::PointerDown(down.position); }
    void operator()(const event::PointerMove& move) const { engine::Input::PointerMove(move.position); }
    void operator()(const event::PointerUp& up) const { engine::Input::PointerUp(up.position); }
    void operator()(const event::Wheel& wheel) const { engine::Input::Wheel(wheel.position, wheel.delta); }
    void operator()(const event::Text& text) const { engine::Input::Text(text.utf8); }
    void operator()(const event::KeyDown& down) const { engine::Input::KeyDown(down.key); }

    void operator()(const event::Focus& focus) const {
        // A held pointer may be released over another window, where the game would not see it, so
        // the press is cancelled before the focus goes.
        if (!focus.isGained) engine::Input::PointerCancel();
        runtime.SetFocus(focus.isGained);
    }

    // No frame follows either of these, so what the game has just noted is stored now.
    void operator()(const event::Minimize& change) const {
        // Pausing comes before saving, so that preferences set in response to the pause are stored
        // too. This also runs when the window is restored, with isMinimized false.
        runtime.SetPaused(change.isMinimized);
        platform::Current().preferences->Save();
    }

    void operator()(const event::Quit&) const {
        runtime.Quit();
        platform::Current().preferences->Save();
    }

    engine::Runtime& runtime;
};

// Completes the services before they are installed. It is a function so that this can happen in
// the constructor's initializer list, ahead of the runtime, which is built after the installation.
platform::Services WithSandbox(platform::Services services, const LaunchOptions& options) {
    platform::AddSandboxServices(services, {options.serverUrl, options.link});
    services.telemetrySecret = options.telemetrySecret;
    return services;
}

std::optional<int> ParseSide(std::string_view text) {
    constexpr int kLongestSide = 16384;
    int side = 0;
    // Parsing stops at the first character that is no digit, so the end must be checked as well:
    // "540px" reads as 540 but is refused. Empty or overflowing text sets the error, and "-5"
    // parses but fails the range check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end != text.data() + text.size() || side < 1 || side > kLongestSide) return {};
    return side;
}

}  // namespace

Application::Application(engine::Clock& clock, engine::Display& display, platform::Services services,
                         const LaunchOptions& options)
    : display(display), installation(WithSandbox(std::move(services), options)), runtime(clock, options.runtime) {
    // Polling is part of a frame, so services are not polled from here while the game is paused.
    runtime.On(engine::Phase::Input).Add(nullptr, [] { engine::RunLogged([] { platform::Current().Poll(); }); });
    if (!options.firstScene.empty()) engine::LoadScene(options.firstScene);
}

void Application::Frame() {
    for (const auto& event : display.PollEvents()) Handle(event);
    // Tested after the events, because one of them may pause, resume or end the game. If a paused
    // game returned before reading them, it could never see the event that resumes it.
    if (runtime.IsPaused() || runtime.HasQuit()) return;
    runtime.Frame();
    display.Present();
}

void Application::Handle(const engine::DisplayEvent& event) { std::visit(EventForwarder{runtime}, event); }

std::optional<engine::Vec2> ParseSize(std::string_view text) {
    // Splits at the first "x": "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" as
    // the height, which ParseSide refuses.
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::Vec2(*width, *height);
}

}  // namespace Scripts
