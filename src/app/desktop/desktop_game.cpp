/*
 * Sets up a desktop session in the order its parts depend on one another, then draws frames until
 * the player quits. With no server address in the settings, a game server starts inside this
 * process on the world file in the data folder, and its address and telemetry secret go into the
 * launch options. When that server cannot open its world, the same window and the same frame loop
 * show the fault before the exception goes on to the caller.
 */
#include "app/desktop/desktop_game.h"

#include <malloc.h>

#include <random>
#include <regex>

#include <fmt/format.h>

#include "app/application.h"
#include "app/world_fault_window.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_services.h"
#include "server/game_server.h"
#include "server/listener.h"

namespace Scripts {
namespace {

constexpr int kWorkerThreads = 2;
// In bytes, so 1 MiB. Blocks from this size up get a mapping of their own, which goes back to the
// system as soon as they are freed.
constexpr int kSmallestMappedBlock = 1 << 20;

struct BuiltInServer {
    explicit BuiltInServer(const std::filesystem::path& database) : game({.database = database}) {}

    // Declared before the listener, which holds on to it: members are destroyed in reverse, so the
    // listener goes first.
    server::GameServer game;
    server::Listener listener{game};
};

void PrintComplaint(const engine::LogMessage& message) {
    if (message.type == engine::LogType::Log) return;
    // The caller's tag comes coloured, for a console that reads markup.
    static const std::regex kMarkup("</?(b|color(=#[0-9A-F]{6})?)>");
    fmt::print(stderr, "{}: {}\n", engine::EnumName(message.type), std::regex_replace(message.text, kMarkup, ""));
}

std::unique_ptr<engine::Display> OpenGameWindow(std::optional<engine::Vec2> size) {
    try {
        return engine::Display::OpenWindow("Zandor", size);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format(
            "{}.\nStart the game from a desktop session, or run `make gallery` to get screenshots of it instead.",
            error.what()));
    }
}

template <class Window>
void RunFrames(Window& application, engine::Clock& clock) {
    // At 60 frames a second, a frame due at 10.000 s that ends at 10.010 s makes the next one due
    // at 10.017 s, a wait of about 7 ms. If it ends at 10.500 s instead, the next is due at once.
    for (double due = clock.Steady(); !application.HasQuit();) {
        application.Frame();
        // Counting from when the frame was due makes up for oversleeping, but a stall is not caught up on.
        due = std::max(due + 1.0 / engine::Time::TargetFrameRate(), clock.Steady());
        clock.Pass(due - clock.Steady());
    }
}

}  // namespace

void PlayOnDesktop(const DesktopSettings& settings) {
    // Left to itself, the allocator keeps every freed atlas page in the heap of the thread that decoded it.
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
    const auto printing = engine::Log::Listen(PrintComplaint);
    const platform::DataFolder folder(settings.dataFolder);
    const auto display = OpenGameWindow(settings.windowSize);
    const auto speakers = engine::AudioDevice::Open();

    engine::SystemClock clock;
    LaunchOptions launch{.serverUrl = settings.serverUrl,
                         .link = settings.link,
                         .runtime = {.seed = std::random_device()(), .workerThreads = kWorkerThreads}};
    // Declared out here so that the server outlives the application, which is created later and
    // therefore destroyed earlier.
    std::optional<BuiltInServer> builtIn;
    if (settings.serverUrl.empty()) {
        try {
            builtIn.emplace(folder.Path() / "world.sqlite");
        } catch (const server::UnusableWorld& fault) {
            // Started from the desktop, the player would never see what is printed.
            WorldFaultWindow window(clock, *display, fault.file, fault.cause, launch.runtime);
            RunFrames(window, clock);
            throw;
        }
        launch.serverUrl = builtIn->listener.Url();
        launch.telemetrySecret = builtIn->game.TelemetrySecret();
    } else if (const char* secret = std::getenv("ZANDOR_TELEMETRY_SECRET")) {
        launch.telemetrySecret = secret;
    }

    // The address as it stands in the settings: for the built-in server it is empty, unlike
    // launch.serverUrl.
    const platform::DesktopOptions device{folder.DeviceStorage(settings.serverUrl), settings.deviceKind,
                                          settings.version};
    Application application(clock, *display, platform::MakeDesktopServices(device), launch);
    RunFrames(application, clock);
}

}  // namespace Scripts
