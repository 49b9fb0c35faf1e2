#include "core/logging/log_handler.h"
#include "core/logging/logger.h"
#include "core/logging/logger_settings.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

struct Captain {
    static void Shout(std::string_view message) { Logger::LogWarning(message); }
};

using LoggingTest = PhoneTest;

TEST_F(LoggingTest, TheTagIsTheCallersClassAndMethod) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Task<Ref<A>> Scripts::Ferry::Sail(std::string)", "Ferry.Sail"},
        {"static T &Scripts::Dock<Scripts::A, int>::Instance() [T = Scripts::A]", "Dock.Instance"},
        {"auto Scripts::Ferry::Sail(int)::(anonymous class)::operator()() const", "Ferry.Sail"},
        {"void Scripts::(anonymous namespace)::Moor()", "NoType.Moor"},
    };
    for (const auto& [signature, tag] : cases) EXPECT_EQ(Logger::FormatType(signature), tag);

    Captain::Shout("Land!");
    EXPECT_THAT(logged.back().text,
                testing::MatchesRegex(R"(\[<b><color=#([89A-F][0-9A-F]){3}>Captain\.Shout</color></b>\] : Land!)"));
}

TEST_F(LoggingTest, SettingsFilterByTheCallersFolder) {
    AddData("Quiet", "{ class: LoggerSettings, logLevel: { core: [Warning, Error], core.assets: [Disable] } }");
    LoadData<LoggerSettings>("Quiet");
    for (const auto& [name, type] : Enumerators<LogType>()) Logger::ScreenLog(name, type);
    ASSERT_EQ(logged.size(), 2U);
    EXPECT_EQ(logged[0].type, LogType::Error);
    EXPECT_EQ(logged[1].type, LogType::Warning);
    EXPECT_TRUE(LoggerSettings::Admits("slots", LogType::Log));
}

TEST_F(LoggingTest, TheCollectedLogIsPlainTextWithoutTelemetryReplies) {
    clock.Pass(3600 - std::fmod(clock.Unix(), 3600) + 5 * 60 + 7);
    LogHandler::Instance();
    Captain::Shout("");
    Captain::Shout("<b>1</b> < 2");
    Log::Info("AuthOrSuccessFailed: 401");
    EXPECT_THAT(LogHandler::GetFullLog(),
                testing::MatchesRegex(
                    "5:7  Warning\n\\[Captain.Shout\\] : \\(Captain\\) Shout\ncore/logging_test.cpp:[0-9]+\n\n\n"
                    "5:7  Warning\n\\[Captain.Shout\\] : 1 < 2\ncore/logging_test.cpp:[0-9]+\n\n\n"));
}

}  // namespace
}  // namespace Scripts
