#include "tools/playtest/script/runner.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/playtest/failure.h"
#include "tools/playtest/screen/outline.h"
#include "tools/playtest/script/play.h"

namespace playtest {
namespace {

constexpr std::size_t kRecentEntries = 6;

void PrintRecent(std::string_view heading, const std::vector<std::string>& entries) {
    if (entries.empty()) return;
    fmt::print("{}:\n", heading);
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
}

void PrintScreen(Session& session, const std::filesystem::path& picture) {
    if (!session.IsRunning()) return;
    try {
        fmt::print("On screen:\n{}", Outline(Detail::Brief));
        session.SaveScreenshot(picture);
        fmt::print("Screenshot: {}\n", picture.string());
    } catch (const std::exception& error) {
        fmt::print("The screen cannot be shown: {}\n", error.what());
    }
}

std::string PictureName(const std::filesystem::path& file, const Scenario& scenario) {
    auto name = file.parent_path().filename().string() + " " + file.stem().string();
    if (!scenario.name.empty()) name += " " + scenario.name;
    std::ranges::replace_if(name, [](unsigned char character) { return std::isalnum(character) == 0; }, '_');
    return name + ".png";
}

Tally RunScenario(const std::filesystem::path& file, const Scenario& scenario, const RunOptions& options) {
    const auto title = scenario.name.empty() ? file.string() : fmt::format("{}: {}", file.string(), scenario.name);
    Session session(options.session);
    Play play(session, options.pictureFolder);
    try {
        play.Run(scenario.statements);
        if (const auto pending = session.network.PendingFaults(); !pending.empty()) {
            Fail("the fault planned for {} never struck", pending.front());
        }
        if (session.IsRunning()) session.Quit();
    } catch (const std::exception& error) {
        fmt::print("FAILED {}\n", title);
        for (const auto& step : play.Trail()) fmt::print("{}:{}: {}\n", step.file.string(), step.line, step.text);
        fmt::print("  => {}\n", error.what());
        PrintHistory(session);
        PrintScreen(session, options.failureFolder / PictureName(file, scenario));
        return {.failed = 1, .pictures = play.PictureCount()};
    }
    fmt::print("passed {}\n", title);
    return {.passed = 1, .pictures = play.PictureCount()};
}

}  // namespace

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
            if (scenario.name.find(options.only) != std::string::npos) tally += RunScenario(file, scenario, options);
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        fmt::print("FAILED {}\n", error.what());
        ++tally.failed;
    }
    return tally;
}

}  // namespace playtest
