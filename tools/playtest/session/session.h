#pragma once

#include <optional>

#include "app/application.h"
#include "platform/memory/memory_platform.h"
#include "server/control.h"
#include "tools/playtest/network/network.h"
#include "tools/playtest/session/log_watch.h"

namespace playtest {

struct SessionOptions {
    /// Decides the server's draws and the game's.
    std::uint64_t seed = 1;
    /// Takes every request, reply and push as a line of JSON.
    std::ostream* trace = nullptr;
    bool printsLog = false;
};

/// A phone, a server and the network between them, on one virtual clock. The game can be started and ended on the
/// phone any number of times. There is one session at a time.
class Session {
public:
    explicit Session(const SessionOptions& options);

    /// The launch's server and seed are filled in here.
    void Start(Scripts::LaunchOptions launch = {});
    /// Closes the game as its player would.
    void Quit();
    /// Ends the game without notice: whatever it would store on its way out is lost.
    void Kill();
    /// Quits, and leaves the next start to another player on the same server.
    void TakeNewPhone();
    bool IsRunning() const { return application.has_value(); }
    /// Throws unless it is.
    void RequireGame() const;

    /// The game sees the event in its next frame.
    void Send(const engine::DisplayEvent& event);

    /// Lets one frame's time pass, for the game too if it is running. Throws when it logs an unexpected exception.
    void Frame();
    void RunFor(double seconds);
    /// False when the condition still does not hold after the time limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds);

    void Resize(engine::Vec2 size);
    void SaveScreenshot(const std::filesystem::path& png);

    /// The global id of the player who is logged in, or last was.
    std::string Me() const;

    /// Keeps a move that no script spells out, for the report of a failure.
    void Note(const std::string& move);

    std::vector<std::string> moves;
    engine::VirtualClock clock;
    LogWatch log;
    server::GameServer server;
    server::Control control{server};
    Network network;
    platform::MemoryPlatform phone;
    double frameTime = 1.0 / 60;
    /// Runs during the game's frames, and with them during the server's answers.
    CpuTimer gameTime;
    std::function<void()> afterFrame;

private:
    std::uint64_t nextSeed;
    bool printsMoves;
    std::unique_ptr<engine::Display> display = engine::Display::OpenHeadless();
    std::optional<Scripts::Application> application;
};

}  // namespace playtest
