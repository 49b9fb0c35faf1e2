/*
 * Drives the analytics collector on a simulated phone and checks what the providers receive.
 * Posted events are caught by the fake server and gathered in delivered, while calls to the
 * platform's services appear in the phone's journal. The fixture starts the game, and a test then
 * logs in and sends events. DeliveredNames has to be called before delivered is read, because it
 * lets the time for posting pass.
 */
#include "analytics/providers/orvane_events_table.h"
#include "core/analytics/analytics_collector.h"
#include "core/analytics/current_level_data.h"
#include "core/hooks.h"
#include "core/state/game_params.h"
#include "platform/sandbox/sandbox_services.h"
#include "tests/support/phone_test.h"
#include "tests/support/posted_form.h"

namespace Scripts {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ProvidersTest : public PhoneTest {
protected:
    using Json = nlohmann::ordered_json;

    ProvidersTest() {
        platform::AddSandboxServices(platform::Current(), {"http://server"});
        platform::Current().telemetrySecret = "secret";
        // Requests other than posts are answered too but leave nothing in delivered. The events
        // arrive as a JSON array in the text of one form field, so the body is parsed twice.
        phone.http->respond = [this](const platform::HttpRequest& request) {
            EXPECT_THAT(request.url, testing::StartsWith("http://server/sandbox/"));
            if (request.method == "POST") {
                for (auto& event : Json::parse(ParsePostedForm(request.body)["events"].get<std::string>())) {
                    delivered.push_back(event);
                }
            }
            return platform::HttpResponse{.status = 200};
        };
        StartGame();
    }

    void StartGame() {
        Spawn("ServerSelector: { ServersPath: servers/ServersPath }");
        Instantiate(LoadTemplate("analytics/AnalyticsCollector"));
        AnalyticsCollector::Instance().Init();
    }

    static void LogIn() {
        CoreHooks::Get().GetLastPlayer.Set(nullptr, [] { return LastPlayer{"p7", 4}; });
        GameParams::Instance().BET_MULTIPLIERS = {3};
        CurrentLevelData::StartAt(4);
        // Login itself sends sessionBegin, so the player, bet and level must be in place by now.
        // The level index 4 is reported as level 5.
        AnalyticsCollector::Instance().OnLogin();
    }

    static void Send(EventType type, EventData data = {}) {
        AnalyticsCollector::Instance().SendEvent(type, std::move(data));
    }

    std::vector<std::string> DeliveredNames() {
        // Posting waits five seconds, so six are enough for the events sent so far to arrive.
        RunSeconds(6);
        std::vector<std::string> names;
        for (const auto& event : delivered) names.push_back(event["event"]);
        return names;
    }

    std::vector<Json> delivered;
};

TEST_F(ProvidersTest, SessionsRunFromLoginOrFocusToFocusLossOrQuit) {
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    // Neither this event nor the changes of focus above belong to a session yet, so none of them
    // is delivered.
    Send(EventType::action, {{"name", "BeforeLogin"}, {"status", "begin"}, {"source", "SceneAuthorize"}});
    LogIn();
    clock.Pass(40);
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    clock.Pass(2);
    // Quitting ends the second session after its 2 seconds, and that sessionEnd must not be lost
    // with the run.
    Restart();
    StartGame();
    LogIn();

    ASSERT_THAT(DeliveredNames(),
                ElementsAre("sessionBegin", "sessionEnd", "sessionBegin", "sessionEnd", "sessionBegin"));
    EXPECT_EQ(delivered[1]["duration"], "40");
    EXPECT_EQ(delivered[3]["duration"], "2");
    EXPECT_EQ(delivered[0]["user"], R"({"id":"p7","level":5})");
}

TEST_F(ProvidersTest, TheTableAddsWhatTheSenderLeftOut) {
    LogIn();
    // A level given by the sender wins over the player's own, so 9 is sent and not 5.
    Send(EventType::tutorial, {{"name", "FTUE_bet"}, {"status", "end"}, {"level", 9}});
    // Here the name falls back to the event type, the level to 5 and the bet to the sole
    // multiplier, 3. The empty enemyName still goes out, as an empty text.
    Send(EventType::raid, {{"enemyName", {}}, {"rewardBase", "1.2346"}});

    ASSERT_THAT(DeliveredNames(), ElementsAre("sessionBegin", "tutorial", "raid"));
    EXPECT_EQ(delivered[1]["name"], "FTUE_bet");
    EXPECT_EQ(delivered[1]["level"], "9");
    EXPECT_EQ(delivered[2]["name"], "raid");
    EXPECT_EQ(delivered[2]["level"], "5");
    EXPECT_EQ(delivered[2]["bet"], "3");
    EXPECT_EQ(delivered[2]["enemyName"], "");
    EXPECT_EQ(delivered[2]["rewardBase"], "1.2346");
    EXPECT_EQ(delivered[2]["date"], "2026-05-28");
    EXPECT_THAT(*phone.journal, Contains(HasSubstr(R"("status":"Complete","name":"tutorialFTUE_bet")")));
    EXPECT_THAT(*phone.journal, Contains(AllOf(HasSubstr("productAnalytics"), HasSubstr(R"("bet":3)"))));
}

TEST_F(ProvidersTest, EveryStandardParameterOfEveryRowFitsItsColumn) {
    LogIn();
    // A double holds whole numbers exactly only up to about 9 * 10^15, so the last digit would be
    // lost if the amount passed through one.
    CurrentLevelData::Current().incomeGold = 9'000'000'000'000'000'001;
    for (const auto& [name, type] : Enumerators<EventType>()) {
        Send(type, {{"name", "n"},
                    {"status", "end"},
                    {"source", "s"},
                    {"itemName", "i"},
                    {"currency", "USD"},
                    {"cost", "1.00"}});
    }
    EXPECT_THAT(TakeLogged(LogType::Warning), testing::IsEmpty());
    EXPECT_THAT(DeliveredNames(), Contains("farmCompleted"));
    EXPECT_THAT(delivered,
                Contains(testing::ResultOf([](Json event) { return event["incomeGold"]; }, "9000000000000000001")));
}

TEST_F(ProvidersTest, APurchaseIsReportedToTheCent) {
    LogIn();
    // In doubles 19.99 * 100 falls just below 1999 and 0.29 * 100 just below 29, so cutting off
    // the fraction would lose a cent.
    for (const auto& [cost, cents] : {std::pair{"4.99", 499}, {"19.99", 1999}, {"0.29", 29}}) {
        phone.journal->clear();
        Send(EventType::purchase, {{"itemName", "spins_1"}, {"cost", cost}, {"currency", "USD"}});
        EXPECT_THAT(*phone.journal, ElementsAre(AllOf(HasSubstr("attribution"), HasSubstr(cost)),
                                                HasSubstr(fmt::format(R"("amount":{},)", cents)),
                                                HasSubstr(fmt::format(R"("quantity":1,"price":{}}})", cost))));
    }
}

TEST_F(ProvidersTest, AProvidersFailureBecomesACrashReportAndSparesTheOthers) {
    LogIn();
    // Without a status one provider throws. The others still get the tutorial event, and the
    // failure itself goes out as an error event.
    Send(EventType::tutorial, {{"name", "no status"}});
    EXPECT_EQ(TakeLogged(LogType::Exception).size(), 1);
    EXPECT_THAT(*phone.journal, Contains(AllOf(HasSubstr("crashReporter"), HasSubstr("status"))));
    EXPECT_THAT(phone.journal->back(), HasSubstr("productAnalytics"));
    EXPECT_THAT(DeliveredNames(), ElementsAre("sessionBegin", "tutorial", "error"));
}

TEST_F(ProvidersTest, AttributionStartsAtEachLoginButLimitsTrackingOncePerDevice) {
    phone.journal->clear();
    LogIn();
    EXPECT_THAT(*phone.journal, ElementsAre(AllOf(HasSubstr("zandor-android-test"), HasSubstr("limitAdTracking")),
                                            HasSubstr(R"("game_id":"p7")"), HasSubstr("GameStart")));
    LogIn();
    // The first login wrote entries 0 to 2, so index 3 is the start made by the second one.
    EXPECT_THAT(phone.journal->at(3), AllOf(HasSubstr("start"), Not(HasSubstr("limitAdTracking"))));
}

TEST_F(ProvidersTest, ValuesAreConvertedToTheirColumnOrSentEmptyWithAWarning) {
    using enum ParameterType;
    struct Case {
        ParameterType type;
        EventValue given;
        // Absent when the value is refused: an empty text goes out and one warning is logged. An
        // empty text here, as for none, is a regular result without a warning.
        std::optional<EventValue> sent;
    };
    OrvaneEventsTable table;
    // A varchar is cut to its length but takes no number. A smallint ends at 32767, so 40000 is
    // refused. Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, 2.345 to 2.34 and 2.355 to
    // 2.36. A date loses its time and gets two-digit months and days, and a day missing from the
    // calendar is refused.
    for (const auto& [type, given, sent] : std::vector<Case>{{varchar_4, "abcdef", "abcd"},
                                                             {varchar_16, 5, {}},
                                                             {varchar_16, {}, {}},
                                                             {none, "x", ""},
                                                             {smallint, " -12 ", -12},
                                                             {smallint, 40000, {}},
                                                             {smallint, 40000.0, {}},
                                                             {integer, 2.5, 2},
                                                             {integer, 3.5, 4},
                                                             {integer, "1.5", {}},
                                                             {timestamp, "5000000000", 5'000'000'000},
                                                             {numeric_8_2, 2.345, 2.34},
                                                             {numeric_8_2, "2.355", 2.36},
                                                             {numeric_8_2, "free", {}},
                                                             {date, "2031-4-9 10:00", "2031-04-09"},
                                                             {date, "2031-02-30", {}},
                                                             {date, 2031, {}}}) {
        table.orvaneManualParameters = {{"value", type}};
        EXPECT_EQ(table.ConvertToSendType("value", given), sent.value_or("")) << given.ToString();
        EXPECT_EQ(TakeLogged(LogType::Warning).size(), sent ? 0 : 1) << given.ToString();
    }
}

}  // namespace
}  // namespace Scripts
