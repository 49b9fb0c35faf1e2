/*
 * Follows a message from the calling function to the log: how the caller's signature becomes a
 * tag, how settings for the caller's folder let it through or hold it back, and what the collected
 * log keeps. Small classes inside and outside the namespace act as callers, since the tag and the
 * filter depend on where a call stands. Further tests load, edit and store the settings, whose
 * effect is shared by the logging calls that follow.
 */
#include "core/logging/log_handler.h"
#include "core/logging/logger.h"
#include "core/logging/logger_settings.h"
#include "tests/support/phone_test.h"

/// A class outside every namespace.
struct Deckhand {
    static void Haul(std::string_view message) { Scripts::Logger::Log(message); }
    static void Hail(std::string_view message) { Scripts::Logger::ScreenLogError(message, true); }
};

namespace Scripts {
namespace {

struct Captain {
    static void Shout(std::string_view message) { Logger::LogWarning(message); }
    static void Whisper(std::string_view message) { Logger::ScreenLog(message, true, LogType::Log); }
};

// A function without a class, used to show that such callers pass the folder filter.
void Mutter(std::string_view message) { Logger::Log(message); }

using LoggingTest = PhoneTest;
using testing::HasSubstr;
using testing::MatchesRegex;

// Builds a pattern, not plain text, so callers must escape dots and brackets in both arguments.
// Each of the three colour channels has to begin with 8 or higher, which means at least 128 of 255
// and so a bright colour. The doubled braces are how fmt writes single ones.
std::string Tagged(std::string_view tag, std::string_view message) {
    return fmt::format(R"(\[<b><color=#([89A-F][0-9A-F]){{3}}>{}</color></b>\] : {})", tag, message);
}

TEST_F(LoggingTest, TheTagIsTheCallersClassAndMethod) {
    // Return types, template arguments and lambdas are stripped from the signature. A function of
    // the namespace without a class gives NoType. A class outside the namespace gives MissFN_ with
    // the member's name, or NoAnyName when no member's name is passed either.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"Task<Ref<A>> Scripts::Ferry::Sail(std::string)", "Sail", "Ferry.Sail"},
        {"static T &Scripts::Dock<Scripts::A, int>::Instance() [T = Scripts::A]", "Instance", "Dock.Instance"},
        {"auto Scripts::Ferry::Sail(int)::(anonymous class)::operator()() const", "Sail", "Ferry.Sail"},
        {"void Scripts::(anonymous namespace)::Moor()", "Moor", "NoType.Moor"},
        {"void Deckhand::Haul(std::string_view)", "Haul", "MissFN_Haul.Haul"},
        {"void Deckhand::Haul(std::string_view)", "", "NoAnyName.Haul"},
        {"void (anonymous namespace)::Deckhand::Haul()", "Haul", "MissFN_Haul.Haul"},
    };
    for (const auto& [signature, member, tag] : cases) EXPECT_EQ(Logger::FormatType(signature, member), tag);

    Captain::Shout("Land!");
    Captain::Whisper("");
    Deckhand::Haul("");
    Deckhand::Hail("Ahoy");
    // An assertion that ends the test is needed here, because the lines below index into the list.
    ASSERT_EQ(logged.size(), 4U);
    EXPECT_THAT(logged[0].text, MatchesRegex(Tagged("Captain\\.Shout", "Land!")));
    // Without a member's name a missing message is the class alone.
    EXPECT_THAT(logged[1].text, MatchesRegex(Tagged("Captain\\.Whisper", "\\(Captain\\) ")));
    // An empty message is replaced by the class in brackets followed by the method's name.
    EXPECT_THAT(logged[2].text, MatchesRegex(Tagged("MissFN_Haul\\.Haul", "\\(Deckhand\\) Haul")));
    EXPECT_THAT(logged[3].text, MatchesRegex(Tagged("NoAnyName\\.Hail", "Ahoy")));
    EXPECT_EQ(logged[3].type, LogType::Error);
}

TEST_F(LoggingTest, SettingsFilterByTheCallersFolder) {
    AddData("Quiet", R"(
class: LoggerSettings
logLevel: { keys: [core, core.assets], values: [[Warning, Error], [Disable]] }
)");
    // The result is not kept because loading alone puts the settings into force.
    LoadData<LoggerSettings>("Quiet");
    for (const auto& [name, type] : Enumerators<LogType>()) Logger::ScreenLog(name, false, type);
    // This source lies in the core folder, whose setting admits warnings and errors, so the
    // remaining types are dropped.
    ASSERT_EQ(logged.size(), 2U);
    EXPECT_EQ(logged[0].type, LogType::Error);
    EXPECT_EQ(logged[1].type, LogType::Warning);
    EXPECT_TRUE(LoggerSettings::Admits("slots", LogType::Log));
    EXPECT_FALSE(LoggerSettings::Admits("core.assets", LogType::Error));

    // No setting names a class outside every namespace, nor a function outside every class.
    Deckhand::Haul("Aye");
    Mutter("Aye aye");
    EXPECT_EQ(logged.size(), 4U);
}

TEST_F(LoggingTest, AStoredKeyGivenTwiceIsALoadErrorWithItsLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"keys: [core, core.order, core]\n  values: [[All], [All], [Info]]", "3: 'core' is given twice"},
        {"keys: [core, core.order]\n  values: [[All]]", "2: 2 keys but 1 values"},
        {"keys: [core]\n  values: [[Loud]]", "4: 'Loud' is not one of"},
        {"core: [All]", "3: unknown key 'core'"},
    };
    int broken = 0;
    for (const auto& [logLevel, problem] : cases) {
        const auto name = fmt::format("Broken{}", ++broken);
        AddData(name, fmt::format("class: LoggerSettings\nlogLevel:\n  {}\n", logLevel));
        EXPECT_THAT([&] { LoadData<LoggerSettings>(name); },
                    testing::ThrowsMessage<LoadError>(HasSubstr(fmt::format("{}:{}", name, problem))))
            << logLevel;
    }
}

TEST_F(LoggingTest, TheSettingsToolsChangeKnownFoldersAndTheSettingsStoreAsTheyRead) {
    AddData("Tuned", "{ class: LoggerSettings, logLevel: { keys: [core, gone.away], values: [[Warning], [Info]] } }");
    const auto settings = LoadData<LoggerSettings>("Tuned");
    // Loading lists every folder of the game, and only those, keeping what was set.
    EXPECT_EQ(settings->logLevel.at("core"), LogsLevel::Warning);
    EXPECT_EQ(settings->logLevel.at("slots.reels"), LogsLevel::All);
    EXPECT_FALSE(settings->logLevel.contains("gone.away"));

    // The levels are bits that can be combined; 12 is Warning together with Info, as the stored
    // text at the end confirms.
    const auto warningAndInfo = static_cast<LogsLevel>(12);
    // The steps run on the same settings, each from the state the last one left, so their order
    // matters. For core, Warning gains Info, loses Warning, is replaced by Assert and then by
    // Error. The last two steps name an unknown folder and must neither change nor add anything.
    const std::function<void(LoggerSettings&)> steps[] = {
        [](auto& s) { s.EnableKeyLevel("core", LogsLevel::Info); },
        [](auto& s) { s.DisableKeyLevel("core", LogsLevel::Warning); },
        [](auto& s) { s.SetKeyLevel("core", LogsLevel::Assert); },
        [](auto& s) { s.SetAllLevel(LogsLevel::Error); },
        [](auto& s) { s.EnableKeyLevel("gone.away", LogsLevel::Info); },
        [](auto& s) { s.SetKeyLevel("gone.away", LogsLevel::Info); },
    };
    // Each pair gives the level expected for core and then that for ui.hud, a folder which only
    // the step for all folders alters.
    const std::pair<LogsLevel, LogsLevel> expected[] = {
        {warningAndInfo, LogsLevel::All},     {LogsLevel::Info, LogsLevel::All},
        {LogsLevel::Assert, LogsLevel::All},  {LogsLevel::Error, LogsLevel::Error},
        {LogsLevel::Error, LogsLevel::Error}, {LogsLevel::Error, LogsLevel::Error},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i](*settings);
        EXPECT_EQ(settings->logLevel.at("core"), expected[i].first) << i;
        EXPECT_EQ(settings->logLevel.at("ui.hud"), expected[i].second) << i;
        EXPECT_FALSE(settings->logLevel.contains("gone.away")) << i;
    }

    // A combined level and a disabled folder are set before the round trip, so that the stored
    // text must carry both.
    settings->SetKeyLevel("core", warningAndInfo);
    settings->SetKeyLevel("core.order", LogsLevel::Disable);
    AddData("Stored", settings->Stored());
    const auto stored = LoadData<LoggerSettings>("Stored");
    EXPECT_EQ(stored->logLevel, settings->logLevel);
    EXPECT_THAT(settings->Stored(), HasSubstr("- [Warning, Info]"));
}

TEST_F(LoggingTest, TheCollectedLogIsPlainTextWithoutTelemetryReplies) {
    // Moves the clock to the next full hour and then 5 minutes and 7 seconds on, which gives the
    // stamp 5:7 whatever the time at the start. Minutes and seconds are written without padding.
    clock.Pass(3600 - std::fmod(clock.Unix(), 3600) + 5 * 60 + 7);
    // The collector has to exist before the messages are logged.
    LogHandler::Instance();
    Captain::Shout("");
    Captain::Shout("<b>1</b> < 2");
    Log::Info("AuthOrSuccessFailed: 401");
    // The pattern must match the whole log, so the third message is shown to be left out. Tags are
    // removed, but a lone less-than sign stays.
    EXPECT_THAT(
        LogHandler::GetFullLog(),
        MatchesRegex("5:7  Warning\n\\[Captain.Shout\\] : \\(Captain\\) Shout\ncore/logging_test.cpp:[0-9]+\n\n\n"
                     "5:7  Warning\n\\[Captain.Shout\\] : 1 < 2\ncore/logging_test.cpp:[0-9]+\n\n\n"));
}

}  // namespace
}  // namespace Scripts
