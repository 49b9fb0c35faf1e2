#include "analytics/telemetry/core/connection_tester.h"
#include "analytics/telemetry/core/web_request_extensions.h"
#include "analytics/telemetry/core/yox_web_request.h"
#include "tests/support/phone_test.h"

namespace Quillfen::Core {
namespace {

using platform::HttpResponse;
using testing::ElementsAre;

class WebRequestTest : public PhoneTest {
protected:
    void AnswerAll(const HttpResponse& response) {
        phone.http->respond = [response](const auto&) { return response; };
    }

    YoxWebRequest request{{.url = "http://a", .maxRetries = 2, .secondsBetweenRetries = 0.1f, .timeoutSeconds = 0}};
    int completions = 0;
    int retries = 0;
    YoxWebRequest::Callbacks counting{.onComplete = [this](auto&) { ++completions; },
                                      .onRetryRequestFired = [this](auto&) { ++retries; }};
};

TEST_F(WebRequestTest, RetriesHalfASecondApartAndReportsTheLastFailure) {
    AnswerAll({.status = 503});
    request.SetRequestHeader("X", "1");
    request.SetRequestHeader("X", "2");
    Await(request.Send(counting));

    EXPECT_NEAR(clock.Steady(), 1, 0.1);
    ASSERT_EQ(phone.http->requests.size(), 3);
    EXPECT_EQ(phone.http->requests[2].headers["X"], "2");
    EXPECT_EQ(retries, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(YoxWebRequestException::TryGetMessage(request),
              "YoxWebRequest failed at url: http://a with response code: 503 and error: HTTP status 503");
    EXPECT_FALSE(request.Abort());
    EXPECT_THROW(request.Send(), std::logic_error);
}

TEST_F(WebRequestTest, ALateAnswerWinsOverTheAttemptInFlight) {
    const auto sending = request.Send(counting);
    RunSeconds(1.7);
    const auto attempts = phone.http->OpenTransfers();
    ASSERT_EQ(attempts.size(), 2);
    attempts[0]->Finish({.status = 200, .body = "late"});
    RunFrames();

    EXPECT_TRUE(sending.IsDone());
    EXPECT_EQ(request.downloadedText(), "late");
    EXPECT_TRUE(attempts[1]->IsDone());
}

TEST_F(WebRequestTest, AsksAgainAtOnceWhileTheResultIsPending) {
    phone.http->respond = [&](const auto&) {
        return HttpResponse{.status = phone.http->requests.size() < 3 ? 202 : 200};
    };
    counting.isPreviousPending = [](const auto& attempt) { return attempt.Response().status == 202; };
    Await(request.Send(counting));
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(retries, 0);
}

TEST_F(WebRequestTest, AbortCompletesOnceEvenFromTheRetryCallback) {
    counting.onRetryRequestFired = [](auto& self) { EXPECT_TRUE(self.Abort()); };
    request.Send(counting);
    RunSeconds(5);
    EXPECT_TRUE(request.aborted());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(phone.http->requests.size(), 1);
    EXPECT_TRUE(phone.http->OpenTransfers().empty());
}

TEST_F(WebRequestTest, ContentLengthIsMinusOneUnlessTheServerNamesIt) {
    for (const auto& [response, expected] :
         std::vector<std::pair<HttpResponse, std::int64_t>>{{{200, {{"content-length", "5000000000"}}}, 5'000'000'000},
                                                            {{404, {{"Content-Length", "9"}}}, -1},
                                                            {{200}, -1}}) {
        AnswerAll(response);
        std::int64_t length = 0;
        Await(request.GetContentLength([&](auto given) { length = given; }));
        EXPECT_EQ(length, expected);
    }
}

TEST_F(WebRequestTest, TheTesterPollsEveryTenSecondsAndMovesOnFromASilentEndpoint) {
    phone.preferences->SetInt("ENDPOINT INDEX", 7);
    phone.http->respond = [](const auto& asked) {
        return asked.url == "a" ? std::optional(HttpResponse{.status = 204}) : std::nullopt;
    };
    auto& tester = ConnectionTester::Instance();
    tester.endpoints = {"a", "b", "c"};
    std::vector<std::pair<long, bool>> results;
    tester.OnConnectionStatusUpdate.Add(
        nullptr, [&](bool online) { results.emplace_back(std::lround(clock.Steady()), online); });
    tester.StartConnectionPolling();
    tester.StartConnectionPolling();
    RunSeconds(25);
    tester.StopConnectionPolling();
    RunSeconds(25);

    EXPECT_THAT(results, ElementsAre(std::pair(10, false), std::pair(10, true), std::pair(20, true)));
    EXPECT_EQ(phone.http->requests.front().url, "c");
    EXPECT_EQ(phone.preferences->GetInt("ENDPOINT INDEX", -1), 0);
}

TEST_F(WebRequestTest, ForcedChecksShareARunningCheckOnly) {
    AnswerAll({.status = 200});
    std::string answered;
    const auto force = [&](char caller) {
        ConnectionTester::Instance().ForceConnectionTest([&, caller](bool) { answered += caller; });
    };
    force('a');
    force('b');
    RunSeconds(1);
    force('c');
    RunSeconds(1);
    EXPECT_EQ(answered, "abc");
    EXPECT_EQ(phone.http->requests.size(), 2);
}

}  // namespace
}  // namespace Quillfen::Core
