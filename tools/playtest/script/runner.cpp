/*
 * Plays a script's scenarios and prints the outcome. RunScript reads them, RunScenario gives each
 * chosen one a fresh Session and Play, and their tallies are added up. When a scenario throws, its
 * trail is printed first, then ReportFailure adds the error, the recent history and the screen
 * while the session still exists.
 */
#include "tools/playtest/script/runner.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/runtime.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/screen/outline.h"
#include "tools/playtest/script/play.h"

namespace playtest {
namespace {

constexpr std::size_t kRecentEntries = 6;

void PrintRecent(std::string_view heading, const std::vector<std::string>& entries) {
    if (entries.empty()) return;
    fmt::print("{}:\n", heading);
    // Taking the smaller number keeps the subtraction from wrapping: 10 entries start at index 4,
    // and 3 entries at 0.
    for (auto i = entries.size() - std::min(entries.size(), kRecentEntries); i < entries.size(); ++i) {
        fmt::print("  {:.300}\n", entries[i]);
    }
}

void PrintHistory(const Session& session) {
    std::vector<std::string> complaints, operations;
    for (const auto& message : session.log.messages) {
        if (message.type != engine::LogType::Log) complaints.push_back(message.text);
    }
    for (const auto& request : session.network.sent) operations.push_back(request.operation);
    PrintRecent("Latest warnings and errors", complaints);
    PrintRecent("Latest requests", operations);
    PrintRecent("Latest moves", session.moves);
}

void PrintScreen(Session& session, const std::filesystem::path& picture) {
    if (!session.IsRunning()) return;
    // This runs while a failure is being reported. An exception let out here would leave
    // RunScenario and end the loop over the remaining scenarios.
    try {
        fmt::print("On screen:\n{}", Outline(Detail::Brief));
        session.SaveScreenshot(picture);
        fmt::print("Screenshot: {}\n", picture.string());
    } catch (const std::exception& error) {
        fmt::print("The screen cannot be shown: {}\n", error.what());
    }
}

Tally RunScenario(const std::filesystem::path& file, const Scenario& scenario, const RunOptions& options) {
    const auto title = scenario.name.empty() ? file.string() : fmt::format("{}: {}", file.string(), scenario.name);
    // Declared outside the try block so that the failure report can still use the session and the
    // trail.
    Session session(options.session);
    Play play(session, options.pictureFolder);
    try {
        play.Run(scenario.statements);
        // A scenario fails when a fault it planned is still pending, even though its steps all
        // passed.
        if (const auto pending = session.network.PendingFaults(); !pending.empty()) {
            Fail("the fault planned for {} never struck", pending.front());
        }
        if (session.IsRunning()) session.Quit();
    } catch (const std::exception& error) {
        fmt::print("FAILED {}\n", title);
        for (const auto& step : play.Trail()) fmt::print("{}:{}: {}\n", step.file.string(), step.line, step.text);
        // `tests/play/shop.play` with the scenario `buy` ends up as `play_shop_buy.png`.
        auto name = file.parent_path().filename().string() + " " + file.stem().string();
        if (!scenario.name.empty()) name += " " + scenario.name;
        ReportFailure(session, error, options.failureFolder / PictureName(name));
        return {.failed = 1, .pictures = play.PictureCount()};
    }
    fmt::print("passed {}\n", title);
    return {.passed = 1, .pictures = play.PictureCount()};
}

}  // namespace

std::filesystem::path FailuresFolder() {
    return engine::InstalledShareFolder().parent_path().parent_path() / "failures";
}

std::string PictureName(std::string title) {
    // The parameter is unsigned because isalnum is undefined for negative values other than EOF.
    std::ranges::replace_if(title, [](unsigned char character) { return std::isalnum(character) == 0; }, '_');
    return title + ".png";
}

void ReportFailure(Session& session, const std::exception& error, const std::filesystem::path& picture) {
    fmt::print("  => {}\n", error.what());
    PrintHistory(session);
    PrintScreen(session, picture);
}

Tally& Tally::operator+=(const Tally& other) {
    passed += other.passed;
    failed += other.failed;
    pictures += other.pictures;
    return *this;
}

Tally RunScript(const std::filesystem::path& file, const RunOptions& options) {
    Tally tally;
    try {
        for (const auto& scenario : ReadScenarios(file)) {
            // An empty `only` is found in any name, so it lets all scenarios through.
            if (scenario.name.find(options.only) != std::string::npos) tally += RunScenario(file, scenario, options);
            // Brings the outcome out at once even when the output is buffered.
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        // Reached by errors outside a scenario's own steps, such as a script that cannot be read.
        // They count as one failure, and the scenarios still to come are not played.
        fmt::print("FAILED {}\n", error.what());
        ++tally.failed;
    }
    return tally;
}

}  // namespace playtest
