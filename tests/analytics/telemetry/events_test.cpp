/*
 * Checks how events become tables, texts and signatures before they are delivered. A collecting
 * logger keeps a copy of each finished table, so DataOf can send one event and return what came
 * out of it. The text and JSON tests need no phone and call the helpers directly.
 */
#include <nlohmann/json.hpp>

#include "analytics/telemetry/core/json_helpers.h"
#include "analytics/telemetry/delivery/signature.h"
#include "analytics/telemetry/events/error_event.h"
#include "analytics/telemetry/events/purchase_events.h"
#include "analytics/telemetry/events/user_events.h"
#include "analytics/telemetry/orvane.h"
#include "engine/base/per_run.h"
#include "tests/support/phone_test.h"

namespace Quillfen::Services::Orvane {
namespace {

class TelemetryEventsTest : public PhoneTest {
protected:
    struct Stats final : IOrvaneUserData {
        Hashtable GetUserStats() const override { return table; }
        Hashtable table = {{"id", "p1"}, {"level", 3}};
    };

    struct Collector final : Logger {
        void LogEvent(OrvaneEvent& event) override { tables->push_back(event.GetEventData()); }
        // Static because AddLogger makes the logger from its type alone, which leaves the tests no
        // object to ask.
        static inline engine::PerRun<std::vector<Hashtable>> tables;
    };

    void SetUp() override {
        OrvaneConfig config;
        config.platformRevenueCutPercent = 0.25f;
        Orvane::Instance().Setup(config, stats);
        Orvane::Instance().AddLogger<Collector>();
    }

    static Hashtable DataOf(OrvaneEvent&& event) {
        Orvane::Instance().SendEvent(event);
        return Collector::tables->back();
    }

    std::shared_ptr<Stats> stats = std::make_shared<Stats>();
};

TEST_F(TelemetryEventsTest, EachLoggedErrorBecomesOneEventHoweverOftenSetUp) {
    // Neither the second setup nor the second collector may double the event. Plain messages and
    // warnings make none, and the 2000 letters of the reason are cut to 1024.
    SetUp();
    Orvane::Instance().AddLogger<Collector>();
    engine::Log::Info("plain");
    engine::Log::Warning("warning");
    engine::Log::Write(engine::LogType::Error, std::string(2000, 'r'), "here");

    const Hashtable expected = {
        {"event", "error"}, {"user", stats->table}, {"source", "LogMessageReceived"},   {"subsource", ""},
        {"type", "Error"},  {"subtype", "Error"},   {"reason", std::string(1024, 'r')}, {"url", ""},
        {"function", ""},   {"trace", "here"},      {"deviceModel", "Test Phone"}};
    ASSERT_EQ(Collector::tables->size(), 1);
    EXPECT_EQ(Collector::tables->front(), expected);
}

TEST_F(TelemetryEventsTest, MissingStatisticsFailTheSenderButNeverTheLog) {
    // A null counts as missing. The error logged below meets the same lack when it becomes an
    // event, but that failure must not reach the code that logs.
    stats->table["level"] = nullptr;
    EXPECT_THAT([] { DataOf(OrvaneEvent("any")); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("User stats are missing required key: level")));
    EXPECT_NO_THROW(engine::Log::Error("unrelated"));
}

TEST_F(TelemetryEventsTest, PurchasesReportRevenueAfterTheStoresShare) {
    // A cut of 0.25 leaves 10 * 0.75 = 7.5. The name is cut from 70 letters to 64.
    auto purchase = DataOf(PurchaseEvent("USD", 10, "t1", "pack", "", std::string(70, 'n'), 1, 50));
    EXPECT_EQ(purchase["cost"], "10");
    EXPECT_EQ(purchase["revenue"], "7.5");
    EXPECT_EQ(purchase["itemDisplayName"], std::string(64, 'n'));
    EXPECT_EQ(DataOf(FailedPurchaseEvent("declined"))["revenue"], "");
}

TEST_F(TelemetryEventsTest, UserDetailsJoinTheUserTable) {
    phone.device->kind = platform::DeviceKind::IOS;
    // The loopback entries are passed over for the one between them. The details are added to the
    // user table and leave its id as it was.
    phone.device->addresses = {{"127.0.0.1"}, {"10.0.0.7"}, {"::1", true}};
    auto user = DataOf(UserDetailsEvent("fb", "ad"))["user"];
    EXPECT_EQ(user["id"], "p1");
    EXPECT_EQ(user["ip"], "10.0.0.7");
    EXPECT_EQ(user["android_id"], "25c9133591a48242de4b951f0cb8f54e");
}

TEST(TelemetryTextTest, CutsByUtf16UnitsAndNeverThroughACharacter) {
    // The first two letters take one unit each and the balloon two. A limit of 3 would split the
    // balloon, so it is left out whole, while 4 just holds it.
    for (const auto& [size, cut] : {std::pair{0, ""}, {2, "aé"}, {3, "aé"}, {4, "aé🎈"}, {9, "aé🎈z"}}) {
        EXPECT_EQ(OrvaneEvent::FormatString("aé🎈z", size), cut) << size;
    }
}

TEST(TelemetryTextTest, SignsTheSortedQueryFollowedByTheSecret) {
    // Keys are sorted by character code, so C comes before a. True becomes 1, a space becomes a
    // plus, and a nested table is written as JSON before it is escaped.
    const Hashtable table = {{"b", "x y"}, {"user", {{"id", "é"}}}, {"a", true}, {"C", 5}};
    EXPECT_EQ(QueryWriter::WriteData(table), "C=5&a=1&b=x+y&user=%7B%22id%22%3A%22%C3%A9%22%7D");
    EXPECT_EQ(HMACAuthenticator::CreateSignature(table, "sécret"), "976sm+pef/UdAnr+aVcFF6n0bJo=");
}

TEST(TelemetryJsonTest, TheDifferenceHoldsOnlyWhatIsNewOrChanged) {
    // Unchanged members are left out at both depths, so b keeps only d. A member that is gone
    // leaves no trace in the result.
    EXPECT_EQ(Core::JsonTreeUtilities::JsonDiffMinimal(R"({"a":1,"b":{"c":2,"d":3},"gone":0})",
                                                       R"({"a":1,"b":{"c":2,"d":4},"e":{"f":[1]}})"),
              R"({"b":{"d":4},"e":{"f":[1]}})");
}

TEST(TelemetryJsonTest, LookupsOfAnotherKindEmptyTheValue) {
    const auto node = Core::JsonData::parse(R"({"real":3.0,"natural":3,"list":[]})");
    std::int64_t number = 0;
    EXPECT_TRUE(Core::JsonDataExtensions::TryGetNatural(&node, number, "natural") && number == 3);
    for (const auto* key : {"real", "list", "absent"}) {
        // The number still holds 3 when the first of these lookups fails, so the 0 shows that a
        // failure resets it. A real 3.0 does not count as natural.
        EXPECT_FALSE(Core::JsonDataExtensions::TryGetNatural(&node, number, key) || number != 0) << key;
    }
    // A lookup inside a list, which has no keys, fails in the same quiet way.
    EXPECT_FALSE(Core::JsonDataExtensions::TryGetNatural(&node["list"], number, "natural"));
}

}  // namespace
}  // namespace Quillfen::Services::Orvane
