#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include "core/logging/log_handler.h"
#include "engine/graphics/scene_drawing.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/screen/outline.h"
#include "tools/playtest/script/play.h"

namespace playtest {
namespace {

/// By then the pools and caches have filled, so later growth is a leak.
constexpr int kWarmUpSpins = 200;
/// Frames that take longer are listed, as a lead for the profiler.
constexpr double kSlowFrameMilliseconds = 8;
constexpr double kMegabyte = 1024 * 1024;

double ResidentBytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// The collected log grows by design.
double ResidentBytesWithoutLog() {
    const auto logBytes = static_cast<double>(Scripts::LogHandler::GetFullLog().size());
    // Gives back the copy that was just made, which would pass for growth.
    malloc_trim(0);
    return ResidentBytes() - logBytes;
}

/// Frame times in steps of 10 µs, so that the memory being measured does not grow with the run.
class FrameTimes {
public:
    void Add(double milliseconds) {
        const auto step = static_cast<std::size_t>(std::max(0.0, milliseconds / kStep));
        ++counts[std::min(step, counts.size() - 1)];
        ++frames;
        longest = std::max(longest, milliseconds);
    }

    double Percentile(double share) const {
        std::size_t step = 0;
        for (double left = share * frames; left > 0 && step < counts.size(); ++step) left -= counts[step];
        return static_cast<double>(step) * kStep;
    }

    double Longest() const { return longest; }

private:
    static constexpr double kStep = 0.01;

    std::vector<int> counts = std::vector<int>(10'000);
    int frames = 0;
    double longest = 0;
};

/// Does the drawing work of a window, short of rasterising, after each of a session's frames, and keeps the figures.
class FrameMeter {
public:
    explicit FrameMeter(const Play& play) : play(play), session(play.session) {
        // A window would have drawn the first picture, and set its type, behind the loading screen.
        engine::DrawScene();
        session.gameTime.Take();
        session.network.serverTime.Take();
    }

    void AfterFrame() {
        auto drawing = session.gameTime.Measure();
        mostDrawCalls = std::max(mostDrawCalls, engine::DrawScene().Batches().size());
        drawing.Release();
        // Here the server answers inside the game's frame; a real one would not.
        const double milliseconds = 1000 * (session.gameTime.Take() - session.network.serverTime.Take());
        logic.Add(milliseconds);
        if (milliseconds > kSlowFrameMilliseconds) {
            fmt::print("{:.1f} ms at {:.0f} s, in `{}`\n", milliseconds, session.clock.Steady(),
                       play.Trail().back().text);
        }
    }

    FrameTimes logic;
    std::size_t mostDrawCalls = 0;

private:
    const Play& play;
    Session& session;
};

struct BenchCommand {
    void Execute() const {
        Session session({.seed = seed});
        Play play(session, {});
        try {
            play.Run(ReadStatements(scripts / "bench_start.play"));
            Measure(play);
        } catch (const std::exception& error) {
            for (const auto& step : play.Trail()) fmt::print("{}:{}: {}\n", step.file.string(), step.line, step.text);
            fmt::print("  => {}\n{}", error.what(), session.IsRunning() ? Outline(Detail::Brief) : "");
            throw CLI::RuntimeError();
        }
    }

    void Measure(Play& play) const {
        auto& session = play.session;
        const auto round = ReadStatements(scripts / "bench_round.play");
        FrameMeter meter(play);
        session.afterFrame = [&meter] { meter.AfterFrame(); };
        const auto metering = engine::Finally([&session] { session.afterFrame = nullptr; });

        const double gameStart = session.clock.Steady();
        const engine::SystemClock wall;
        const double wallStart = wall.Steady();
        double warmBytes = 0;
        session.network.sent.clear();
        std::map<std::string, int> requests;
        for (int spin = 1; spin <= spins; ++spin) {
            play.Run(round);
            // The test phone keeps in memory what a real one prints or writes to a file.
            session.log.messages.clear();
            session.phone.journal->clear();
            for (const auto& request : std::exchange(session.network.sent, {})) ++requests[request.operation];
            if (spin == std::min(kWarmUpSpins, spins)) warmBytes = ResidentBytesWithoutLog();
        }

        const double speed = (session.clock.Steady() - gameStart) / (wall.Steady() - wallStart);
        const double bytes = ResidentBytes();
        fmt::print("requests: {}\n", requests);
        fmt::print(R"({{"logic_ms_p99":{:.2f},"logic_ms_max":{:.2f},"draw_calls_max":{},"rss_mb":{:.1f},)"
                   R"("rss_growth_pct":{:.1f},"times_real_time":{:.1f}}})"
                   "\n",
                   meter.logic.Percentile(0.99), meter.logic.Longest(), meter.mostDrawCalls, bytes / kMegabyte,
                   100 * (ResidentBytesWithoutLog() / warmBytes - 1), speed);
    }

    int spins = 2000;
    std::uint64_t seed = 1;
    std::filesystem::path scripts = ScriptsFolder() / "common";
};

}  // namespace

void AddBenchCommand(CLI::App& program) {
    const auto bench = std::make_shared<BenchCommand>();
    auto& command = *program.add_subcommand("bench", "Measures a long sitting; meaningful in a release build");
    command.add_option("--spins", bench->spins, "How many are played; 2000")->check(CLI::PositiveNumber);
    command.add_option("--seed", bench->seed, "Decides the server's draws and the game's");
    command.callback([bench] { bench->Execute(); });
}

}  // namespace playtest
