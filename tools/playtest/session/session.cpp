/*
 * Drives the game, the server and the network from one virtual clock, a frame at a time. Start
 * builds the application on the phone's services, and Quit and Kill destroy it while phone and
 * server live on. RunFor and RunUntil advance by calling Frame, which also checks the log, so an
 * unexpected exception surfaces from whichever call let the time pass.
 */
#include "tools/playtest/session/session.h"

#include <cmath>

#include "engine/graphics/screen.h"
#include "tools/playtest/failure.h"

namespace playtest {

Session::Session(const SessionOptions& options)
    : log(options.printsLog),
      server({.now = [this] { return static_cast<std::int64_t>(clock.Unix()); }, .seed = options.seed}),
      network(clock, server, options.trace),
      nextSeed(options.seed),
      printsMoves(options.printsLog) {
    engine::Screen::SetInsets(0, 0);
}

void Session::Start(Scripts::LaunchOptions launch) {
    if (IsRunning()) Fail("the game is running already");
    auto services = phone.MakeServices();
    services.http = network.MakeHttpClient();
    services.webSockets = network.MakeWebSocketClient();
    launch.serverUrl = Network::kServerUrl;
    launch.telemetrySecret = server.TelemetrySecret();
    // Each start gets its own seed: with seed 1 the first game plays with 1 and the next with 2,
    // so a whole run can be repeated.
    launch.runtime.seed = nextSeed++;
    application.emplace(clock, *display, std::move(services), launch);
    Frame();
}

void Session::Quit() {
    Send(engine::display_event::Quit{});
    application.reset();
    log.Check();
}

void Session::Kill() {
    namespace fs = std::filesystem;
    RequireGame();
    // Destructors still run in this process, so the phone's storage is put back as it was before them.
    const auto preferences = *phone.preferences;
    const auto credentials = *phone.credentials;
    const auto notifications = *phone.notifications;
    const platform::TemporaryFolder backup;
    const auto& files = phone.device->dataFolder;
    fs::copy(files, backup.Path(), fs::copy_options::recursive);

    application.reset();

    *phone.preferences = preferences;
    *phone.credentials = credentials;
    *phone.notifications = notifications;
    // The folder is emptied first, because copying alone would leave behind files that the
    // destructors created.
    fs::remove_all(files);
    fs::copy(backup.Path(), files, fs::copy_options::recursive);
    log.Check();
}

void Session::TakeNewPhone() {
    // The game must end before its phone is replaced, since it runs on that phone's services.
    if (IsRunning()) Quit();
    const auto previousId = phone.device->uniqueId;
    phone = {};
    // The id is counted up and padded to 32 digits, so one ending in 0001 is followed by one
    // ending in 0002.
    phone.device->uniqueId = fmt::format("{:032}", std::stoll(previousId) + 1);
}

void Session::Note(const std::string& move) {
    moves.push_back(fmt::format("{:.2f} s: {}", clock.Steady(), move));
    if (printsMoves) fmt::print("{}\n", moves.back());
}

void Session::Send(const engine::DisplayEvent& event) {
    RequireGame();
    application->Handle(event);
}

void Session::Frame() {
    // Time moves first, then the server, then the game, so both work at the new time within the
    // frame.
    clock.Pass(frameTime);
    server.Tick();
    if (application) {
        const auto measuring = gameTime.Measure();
        application->Frame();
        // The game may end itself during a frame; from then on IsRunning is false.
        if (application->HasQuit()) application.reset();
    }
    if (afterFrame) afterFrame();
    log.Check();
}

void Session::RunFor(double seconds) {
    // Rounds to whole frames: 0.05 s at 60 frames a second is 3, and less than half a frame is
    // none.
    for (auto frames = std::llround(seconds / frameTime); frames > 0; --frames) Frame();
}

bool Session::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the time, so it is asked at least once, even with a limit of
    // 0, and once more after the last frame.
    for (const double end = clock.Steady() + limitSeconds; !condition(); Frame()) {
        if (clock.Steady() >= end) return false;
    }
    return true;
}

void Session::Resize(engine::Vec2 size) { engine::Screen::FitTo(size); }

void Session::SaveScreenshot(const std::filesystem::path& png) {
    RequireGame();
    // Made absolute first, because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(png).parent_path());
    display->SaveScreenshot(png);
}

std::string Session::Me() const {
    auto player = control.LastPlayer();
    if (player.empty()) Fail("nobody has logged in yet");
    return player;
}

void Session::RequireGame() const {
    if (!IsRunning()) Fail("the game is not running");
}

}  // namespace playtest
