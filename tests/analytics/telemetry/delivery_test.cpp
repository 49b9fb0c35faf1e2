/*
 * Runs the event logger against a fake server on a simulated clock, from SendEvent through the
 * file on disk to the signed batches it posts. The server replies to posts with what answer holds
 * and records them in batches. Events are named by a running number, so the ranges from Posted
 * show which ones a batch carried. The counter, records and settings belong to the fixture and
 * outlive Restart, which lets a test follow events from one run to the next.
 */
#include "analytics/telemetry/core/connection_tester.h"
#include "analytics/telemetry/delivery/orvane_logger.h"
#include "analytics/telemetry/delivery/signature.h"
#include "analytics/telemetry/orvane.h"
#include "platform/files.h"
#include "tests/support/phone_test.h"
#include "tests/support/posted_form.h"

namespace Quillfen::Services::Orvane {
namespace {

using platform::HttpResponse;
using testing::ElementsAre;

class DeliveryTest : public PhoneTest {
protected:
    struct Batch {
        double time;
        Hashtable form;
        Hashtable events;
    };

    // Values that are easily altered on their way through JSON: a float whose double has a longer
    // decimal form, a byte that is not UTF-8 and a number beyond 2^53. The signatures have to hold
    // for them too.
    struct AwkwardStats final : IOrvaneUserData {
        Hashtable GetUserStats() const override {
            return {{"level", 3.1f}, {"id", "é\xff"}, {"big", std::int64_t{1} << 60}, {"cost", 2.34}, {"vip", true}};
        }
    };

    DeliveryTest() {
        config.appSecret = "secret";
        config.productionUrl = "http://service/api/events/";
        phone.http->respond = [this](const platform::HttpRequest& request) -> std::optional<HttpResponse> {
            // The logger asks with a GET whether it is online, so a 503 here holds back its posts.
            if (request.method == "GET") return HttpResponse{.status = isOnline ? 200 : 503};
            EXPECT_EQ(request.url, "http://service/api/events/logBatchEvent/");
            const auto form = ParsePostedForm(request.body);
            batches.push_back({clock.Steady(), form, Hashtable::parse(form["events"].get<std::string>())});
            return answer;
        };
    }

    void LogIn() {
        Orvane::Instance().Setup(config, std::make_shared<AwkwardStats>());
        Orvane::Instance().AddLogger<OrvaneLogger>();
    }

    void Send(int count = 1) {
        for (int i = 0; i < count; ++i) Orvane::Instance().SendEvent(OrvaneEvent(std::to_string(nextEvent++)));
    }

    /// Each batch as "first..last".
    std::vector<std::string> Posted() const {
        std::vector<std::string> ranges;
        for (const auto& batch : batches) {
            ranges.push_back(ToWireText(batch.events.front()["event"]) + ".." +
                             ToWireText(batch.events.back()["event"]));
        }
        return ranges;
    }

    std::vector<long> Pauses() const {
        std::vector<long> pauses;
        double last = 0;
        // The first pause counts from zero, the others from the batch before.
        for (const auto& batch : batches) pauses.push_back(std::lround(batch.time - std::exchange(last, batch.time)));
        return pauses;
    }

    std::size_t EventsOnDisk() const { return EventCacheFile(config.cachedEventsFilePath).Load().size(); }

    static bool IsSigned(Hashtable table) {
        // The signature covers the other fields, so it is taken out of this copy before being
        // computed anew.
        const auto signature = table["signature"];
        table.erase("signature");
        return signature == HMACAuthenticator::CreateSignature(table, "secret");
    }

    OrvaneConfig config;
    bool isOnline = true;
    std::optional<HttpResponse> answer =
        HttpResponse{.status = 200, .body = R"({"authentication":true,"success":true})"};
    std::vector<Batch> batches;
    int nextEvent = 0;
};

TEST_F(DeliveryTest, PostsSignedBatchesOfAHundredFiveSecondsApart) {
    // The hook runs before signing, so the field it adds is covered by the event's signature.
    config.onBeforeSendEvent = [](Hashtable& event) { event["extra"] = 1; };
    LogIn();
    Send(250);
    RunSeconds(30);

    ASSERT_THAT(Posted(), ElementsAre("0..99", "100..199", "200..249"));
    EXPECT_THAT(Pauses(), ElementsAre(5, 5, 5));
    EXPECT_EQ(batches[0].form.size(), 7);
    EXPECT_TRUE(IsSigned(batches[0].form));
    auto event = batches[0].events[0];
    EXPECT_TRUE(IsSigned(event));
    EXPECT_EQ(event["extra"], "1");
    EXPECT_EQ(event["timestamp"], "1780000000");
    EXPECT_EQ(event["milliseconds"], "000");
    EXPECT_EQ(EventsOnDisk(), 0);
}

TEST_F(DeliveryTest, FailuresDoubleTheWaitUpToTheCapAndASuccessResetsIt) {
    config.maxRetryTimeExponent = 3;
    answer = {.status = 500};
    LogIn();
    Send();
    // Each failure doubles the wait of 5 seconds, up to 5 * 2^3 = 40. The fifth batch therefore
    // waits 40 again and succeeds, and the sixth comes after 5.
    ASSERT_TRUE(RunUntil([&] { return batches.size() == 4; }, 100));
    answer = {.status = 200};
    Send(100);
    RunSeconds(60);

    EXPECT_THAT(Pauses(), ElementsAre(5, 10, 20, 40, 40, 5));
    EXPECT_THAT(Posted(), ElementsAre("0..0", "0..0", "0..0", "0..0", "0..99", "100..100"));
}

TEST_F(DeliveryTest, TheAnswerDecidesWhetherABatchIsSentAgain) {
    LogIn();
    // A 200 settles the batch whatever its body says. Under 403 or 500 a body with both flags
    // settles it too, even when one is false. A 500 without the authentication flag, a network
    // error and no response at all lead to a second post.
    for (const auto& [response, isSentAgain] : std::vector<std::pair<std::optional<HttpResponse>, bool>>{
             {{{.status = 403, .body = R"({"authentication":false,"success":true})"}}, false},
             {{{.status = 500, .body = R"({"authentication":true,"success":"False"})"}}, false},
             {{{.status = 200, .body = R"({"success":false})"}}, false},
             {{{.status = 200, .body = "<html>"}}, false},
             {{{.status = 500, .body = R"({"success":false})"}}, true},
             {{{.networkError = "unreachable"}}, true},
             {std::nullopt, true}}) {
        batches.clear();
        answer = response;
        Send();
        ASSERT_TRUE(RunUntil([&] { return !batches.empty(); }));
        answer = {.status = 200};
        // Long enough for the wait of 10 seconds that follows a first failure, and for giving up
        // on a request without a response.
        RunSeconds(45);
        EXPECT_EQ(batches.size(), isSentAgain ? 2 : 1) << "case " << nextEvent;
    }
}

TEST_F(DeliveryTest, AFailedBatchReturnsToTheFileAndKeepsItsSignatureAcrossARestart) {
    answer = {.status = 500};
    LogIn();
    Send();
    RunSeconds(6);
    EXPECT_EQ(EventsOnDisk(), 1);

    Restart();
    LogIn();
    Send();
    RunSeconds(6);
    ASSERT_THAT(Posted(), ElementsAre("0..0", "0..1"));
    // The stored event is sent as it was first signed, not built again.
    EXPECT_EQ(batches[1].events[0], batches[0].events[0]);
    EXPECT_TRUE(IsSigned(batches[1].events[0]));
}

TEST_F(DeliveryTest, EventsOfTheLastMomentSurviveEvenBeforeTheFileHasLoaded) {
    for (int run = 0; run < 3; ++run) {
        LogIn();
        Send();
        // No time passes before the restart, so the event has to reach the file although its
        // earlier contents were not loaded yet.
        Restart();
    }
    LogIn();
    RunSeconds(6);
    ASSERT_THAT(Posted(), ElementsAre("0..2"));
    EXPECT_EQ(batches[0].events.size(), 3);
}

TEST_F(DeliveryTest, LoggingInAgainNeitherRepeatsNorLosesEvents) {
    isOnline = false;
    for (const auto* version : {"1", "2"}) {
        config.clientVersion = version;
        LogIn();
        Send();
        RunSeconds(6);
    }
    isOnline = true;
    RunSeconds(40);
    ASSERT_THAT(Posted(), ElementsAre("0..1"));
    // The range alone would hide a repeated event, hence the count. The batch carries the version
    // of the latest login, even for the event sent under the first.
    EXPECT_EQ(batches[0].events.size(), 2);
    EXPECT_EQ(batches[0].form["appVersion"], "2");
}

TEST_F(DeliveryTest, TheCapAppliesOnlyOnceABatchIsTaken) {
    config.SetMaxSavedCachedEvents(50);
    Orvane::Instance().deferSendingEvents = true;
    LogIn();
    Send(250);
    RunSeconds(20);
    EXPECT_EQ(EventsOnDisk(), 250);

    Orvane::Instance().deferSendingEvents = false;
    RunSeconds(20);
    // While sending was deferred all 250 stayed stored. Once the first hundred are taken, events
    // 100 to 149 are dropped and the newest hundred follow.
    EXPECT_THAT(Posted(), ElementsAre("0..99", "150..249"));
}

TEST_F(DeliveryTest, WithoutASecretNothingIsStoredOrSent) {
    config.appSecret = "";
    LogIn();
    Send();
    RunSeconds(20);
    // Quitting writes out events still held in memory, so the file is looked for only after it.
    Restart();
    EXPECT_TRUE(phone.http->requests.empty());
    EXPECT_FALSE(std::filesystem::exists(config.cachedEventsFilePath));
}

TEST_F(DeliveryTest, ADamagedFileCostsOnlyTheDamagedEvents) {
    const auto endless = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The lines are, in turn, not UTF-8, not an object, whole, nested a hundred thousand deep and
    // cut off at the end. Only the third is kept, and the new event follows it in the batch.
    platform::ReplaceFile(config.cachedEventsFilePath,
                          "\xff\xfe\n[1]\n{\"event\":\"whole\"}\n" + endless + "\n{\"event\":\"cu");
    LogIn();
    Send();
    RunSeconds(6);
    ASSERT_THAT(Posted(), ElementsAre("whole..0"));
    EXPECT_EQ(batches[0].events.size(), 2);
}

TEST_F(DeliveryTest, AnUnwritableFileStopsNothing) {
    // The folder does not exist, so the file cannot be created. The twenty seconds below leave
    // room for a repeated post, which must not come.
    config.cachedEventsFilePath = phone.device->dataFolder / "missing" / "eventCache.dat";
    LogIn();
    Send();
    RunSeconds(20);
    EXPECT_THAT(Posted(), ElementsAre("0..0"));
}

}  // namespace
}  // namespace Quillfen::Services::Orvane
