/*
 * Follows events from AnalyticsCollector to its providers and checks the values that go with them.
 * The collector is spawned from text, and the name of a provider's node serves as its tags.
 * EchoProvider writes what it hears into one shared string, so the order of calls can be compared
 * as text. The other tests cover level counters kept in the preferences over a restart, the
 * player's identity, the split of large amounts, and whether the tables for events and parameters
 * are complete.
 */
#include "core/analytics/analytics_collector.h"
#include "core/analytics/current_level_data.h"
#include "core/analytics/events_explorer.h"
#include "core/analytics/parameter_settings.h"
#include "core/hooks.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

/// Notes all it hears, and adds its name to every event.
struct EchoProvider : Component, IAnalyticsProvider {
    // Shared by all providers, which records their order, and still readable after a restart has
    // removed the nodes. It has to be cleared for each test.
    static inline std::string heard;
    bool isBroken = false;
    FIELDS(isBroken)

    void Note(std::string_view what) const { heard += fmt::format("{}:{} ", node->name, what); }
    void OnGameStart() override { Note("start"); }
    void OnLogin() override { Note("login"); }
    void OnFocusEnter() override { Note("enter"); }
    void OnFocusExit() override { Note("exit"); }
    void OnExitGame() override { Note("quit"); }
    std::string GetTag() const override { return node->name; }

    void SendEvent(EventType, EventData& data) override {
        if (isBroken) throw std::runtime_error("out of order");
        // std::get throws for a value of another type, so events sent to this provider may carry
        // only strings.
        for (const auto& [key, value] : data) Note(key + "=" + std::get<std::string>(value.value));
        // The data is passed by reference, so providers that come later also see this entry.
        data.Add("via", node->name);
    }
};
REGISTER_CLASS(EchoProvider);

class AnalyticsTest : public PhoneTest {
protected:
    AnalyticsCollector& StartCollector(const std::string& providers) {
        Spawn(R"(
AnalyticsCollector:
  eventsExplorer: { settings: { eventDescriptions: [{ name: raid, tags: [Orvane, ProductAnalytics] }] } }
children: )" + providers);
        // Cleared before Init, so that the start of the providers is still recorded.
        EchoProvider::heard.clear();
        AnalyticsCollector::Instance().Init();
        return AnalyticsCollector::Instance();
    }
};

TEST_F(AnalyticsTest, AnEventReachesTheProvidersInItsMaskPastABrokenOne) {
    // A provider hears the event only if all its tags belong to it: "Orvane, GameStats" stays
    // silent although Orvane matches. Tags can also be given as a number.
    auto& collector = StartCollector(R"([{ name: "1", EchoProvider: { isBroken: true } },
        { name: "Orvane, GameStats", EchoProvider: {} }, { name: Attribution, EchoProvider: {} },
        { name: Orvane, EchoProvider: {} }, { name: "17", EchoProvider: {} }])");
    EchoProvider::heard.clear();
    collector.SendEvent(EventType::raid, {{"enemy", {}}});
    // The broken provider comes first and its exception is logged, yet the others are still
    // served. "17" sees the `via` that Orvane added to the same data.
    EXPECT_EQ(EchoProvider::heard, "Orvane:enemy= 17:enemy= 17:via=Orvane ");
    EXPECT_THAT(TakeLogged(LogType::Exception), testing::Contains(testing::HasSubstr("out of order")));

    // An event without a description, a parameter given twice and a tag in the wrong case are all
    // refused by an exception.
    EXPECT_THROW(collector.SendEvent(EventType::build), std::logic_error);
    EXPECT_THROW(collector.SendEvent(EventType::raid, {{"a", 1}, {"a", 2}}), std::invalid_argument);
    EXPECT_THROW(ParseEventTags("orvane"), std::invalid_argument);
}

TEST_F(AnalyticsTest, ProvidersStartOnceAndHearTheLifecycle) {
    auto& collector = StartCollector("[{ name: Orvane, EchoProvider: {} }]");
    // StartCollector has already called Init, so this second call must not start the provider
    // again.
    collector.Init();
    runtime->SetFocus(false);
    // Losing the focus stores nothing as long as no level has been resumed.
    EXPECT_FALSE(CurrentLevelData::HasKey());
    runtime->SetFocus(true);
    collector.OnLogin();
    Restart();
    EXPECT_EQ(EchoProvider::heard, "Orvane:start Orvane:exit Orvane:enter Orvane:login Orvane:quit ");
}

TEST_F(AnalyticsTest, LevelCountersSurviveARestartAtTheSameLocationOnly) {
    // Unreadable stored data must not prevent the start.
    phone.preferences->SetString("CURRENT_LEVEL_DATA", "{broken");
    StartCollector("[]");
    CurrentLevelData::ResumeAt(2);
    CurrentLevelData::Current().incomeSpins = 25;
    // Losing the focus is what writes the counters to the preferences, so the 25 spins are there
    // after the restart.
    runtime->SetFocus(false);

    Restart();
    // Until ResumeAt is called there is no current level, and its parameters throw instead of
    // reporting zero.
    EXPECT_THROW(ParameterSettings::Parameters().at("incomeSpins")(), std::logic_error);
    CurrentLevelData::ResumeAt(2);
    EXPECT_EQ(ParameterSettings::Parameters().at("incomeSpins")(), EventValue(25));
    // Another location resets the counters, and Load shows that the reset is stored at once,
    // without a change of focus.
    CurrentLevelData::ResumeAt(3);
    EXPECT_EQ(CurrentLevelData::Load()->incomeSpins, 0);
    EXPECT_EQ(CurrentLevelData::Load()->location, 3);
}

TEST_F(AnalyticsTest, IdentityComesFromTheLastLoginOrElseTheDevice) {
    phone.device->uniqueId = "0123456789";
    // Without a last player, the id is made of "unknown_" and the last six characters of the
    // device's id.
    EXPECT_EQ(ParameterSettings::GetUUID(), "unknown_456789");
    EXPECT_EQ(ParameterSettings::GetLevel(), "1");
    CoreHooks::Get().GetLastPlayer.Set(nullptr, [] { return LastPlayer{"p7", 4}; });
    EXPECT_EQ(ParameterSettings::GetUUID(), "p7");
    // The level is one more than the player's stored number, so 4 gives "5".
    EXPECT_EQ(ParameterSettings::GetLevel(), "5");
    EXPECT_EQ(ParameterSettings::Parameters().at("date")().ToString(), "2026-05-28");
}

TEST_F(AnalyticsTest, AmountsSplitIntoMantissaAndExponent) {
    using Case = std::pair<std::int64_t, std::string_view>;
    // The mantissa has four decimals. 999999 rounds up to 10.0000 and so has to carry into the
    // exponent, and 100005 lies exactly halfway and rounds up. INT64_MIN has no positive
    // counterpart in 64 bits, so it cannot simply be negated.
    for (const auto& [amount, text] : {Case{0, "0.0000E0"},
                                       {7, "7.0000E0"},
                                       {1234567, "1.2346E6"},
                                       {999999, "1.0000E6"},
                                       {100005, "1.0001E5"},
                                       {-250, "-2.5000E2"},
                                       {INT64_MIN, "-9.2234E18"}}) {
        // The two parts come from separate calls, so both have to apply the same carry.
        EXPECT_EQ(ParameterSettings::GetBase(amount) + "E" + ParameterSettings::GetExp(amount), text);
    }
}

TEST_F(AnalyticsTest, TheGamesTablesCoverEveryEventAndParameter) {
    EventsExplorer::Instance().Initialize();
    // A new event type without a description makes this loop fail.
    for (const auto& [name, type] : Enumerators<EventType>()) {
        EXPECT_NO_THROW(EventsExplorer::Instance().GetEventMask(type)) << name;
    }
    const auto& described = ParameterExplorer::Instance().settings.parametersDescriptions;
    // Equal sizes together with the lookup of each row show that both tables have the same keys,
    // as long as no key is described twice.
    EXPECT_EQ(described.size(), ParameterSettings::Parameters().size());
    for (const auto& row : described) EXPECT_TRUE(ParameterSettings::Parameters().contains(row.key)) << row.key;
}

}  // namespace
}  // namespace Scripts
