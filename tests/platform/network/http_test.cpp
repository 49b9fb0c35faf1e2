/*
 * Runs the HTTP client against a real server on the loopback interface. Serve plays the server on
 * the peer's thread: the path picks the behaviour, and the answer echoes the body and reports what
 * it saw in X-Seen. Fetch starts a request on the test's thread and polls until the callback
 * delivers the response. Callbacks arrive only through Poll, so test variables need no lock, while
 * isHolding is shared between the threads and is atomic.
 */
#include "platform/http.h"

#include <atomic>

#include <gmock/gmock.h>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "platform/desktop/curl_http_client.h"
#include "platform/form.h"
#include "tests/platform/network/loopback_peer.h"
#include "tests/platform/network/test_certificate.h"

namespace platform {
namespace {

namespace http = boost::beast::http;

class HttpTest : public testing::Test {
protected:
    void Serve(LoopbackPeer::Socket& socket) {
        boost::beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::read(socket, buffer, request);
        if (request.target() == "/silent") {
            isHolding = true;
            boost::system::error_code hungUp;
            // Blocks until the client hangs up. The error goes into hungUp because an exception
            // would leave before isHolding is reset.
            http::read(socket, buffer, request, hungUp);
            isHolding = false;
            return;
        }
        http::response<http::string_body> response;
        if (request.target() == "/broken") response.result(500);
        if (request.target() == "/moved") response.result(302);
        response.set("Location", "/echo");
        // The two header values are joined without a separator, so a test should send just one of
        // them.
        response.set("X-Seen", std::string(request.method_string()) + " " + std::string(request["Authorization"]) +
                                   std::string(request["Content-Type"]));
        // Serve answers one request per connection, so a redirect has to be followed on a new one.
        response.keep_alive(false);
        response.body() = request.body();
        response.prepare_payload();
        http::write(socket, response);
    }

    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        // The transfer must be held while polling, since letting go of it aborts the request. The
        // check below makes sure the callback doesn't run inside Start.
        const auto transfer = client->Start(std::move(request), [&](const HttpResponse& given) { answer = given; });
        EXPECT_FALSE(answer);
        EXPECT_TRUE(PollUntil(*client, [&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }

    std::string Url(const std::string& path) const { return peer.Url("http", path); }

    // Members are destroyed in reverse: the client goes first and hangs up, which frees a Serve
    // still blocked in its read, so that the peer's thread can be joined. The flag goes last, as
    // that thread writes to it.
    std::atomic<bool> isHolding = false;
    LoopbackPeer peer{[this](auto& socket) { Serve(socket); }};
    std::shared_ptr<HttpClient> client = MakeCurlHttpClient();
};

TEST_F(HttpTest, CarriesMethodHeadersAndBody) {
    for (const std::string method : {"GET", "HEAD"}) {
        auto response = Fetch({.method = method, .url = Url("/echo"), .headers = {{"Authorization", "Bearer t"}}});
        EXPECT_EQ(response.Error(), "");
        // Spelled in lower case to show that header lookup ignores case.
        EXPECT_EQ(response.headers["x-seen"], method + " Bearer t");
    }
    // Zero bytes show that the body is sent by its length and not as a C string.
    const std::string bytes = std::string(200'000, '\0') + "end";
    for (const std::string method : {"POST", "PUT"}) {
        auto response =
            Fetch({.method = method, .url = Url("/echo"), .headers = {{"Content-Type", "a/b"}}, .body = bytes});
        EXPECT_EQ(response.headers["X-Seen"], method + " a/b");
        EXPECT_TRUE(response.body == bytes);
    }
}

TEST_F(HttpTest, PostsForms) {
    Form form;
    form.AddField("a b", "é&~=");
    form.AddField("c", "");
    EXPECT_EQ(Fetch(HttpRequest::WithForm("POST", Url("/echo"), form)).body, "a+b=%C3%A9%26%7E%3D&c=");

    Form upload;
    // The data contains the first candidate for the boundary, so the form has to move on to
    // form-boundary-1.
    upload.AddBinaryData("log", "--form-boundary-0", "log.txt", "text/plain");
    auto response = Fetch(HttpRequest::WithForm("POST", Url("/echo"), upload));
    EXPECT_EQ(response.headers["X-Seen"], "POST multipart/form-data; boundary=form-boundary-1");
    EXPECT_EQ(response.body,
              "--form-boundary-1\r\nContent-Disposition: form-data; name=\"log\"; filename=\"log.txt\"\r\n"
              "Content-Type: text/plain\r\n\r\n--form-boundary-0\r\n--form-boundary-1--\r\n");
}

TEST_F(HttpTest, AnErrorStatusIsAnErrorThatKeepsItsBody) {
    const auto response = Fetch({.method = "POST", .url = Url("/broken"), .body = "why"});
    EXPECT_FALSE(response.IsNetworkError());
    EXPECT_EQ(response.Error(), "HTTP status 500");
    EXPECT_EQ(response.body, "why");
}

TEST_F(HttpTest, FollowsRedirectsOnlyUpToTheLimit) {
    EXPECT_EQ(Fetch({.url = Url("/moved"), .redirectLimit = 1}).status, 200);
    EXPECT_TRUE(Fetch({.url = Url("/moved"), .redirectLimit = 0}).IsNetworkError());
}

TEST_F(HttpTest, ReportsWhatCannotOrMustNotBeFetched) {
    // Declared before the impostor, whose thread uses its context. Trust is not called, so the
    // client should break off the handshake and never see the 204.
    TestCertificate untrusted;
    const LoopbackPeer impostor([&](auto& socket) {
        boost::asio::ssl::stream<LoopbackPeer::Socket&> tls(socket, untrusted.context);
        tls.handshake(boost::asio::ssl::stream_base::server);
        boost::asio::write(tls, boost::asio::buffer(std::string("HTTP/1.1 204 No Content\r\n\r\n")));
    });
    // The line break in the header value would otherwise add a second header to the request. The
    // last timeout, 0.4 ms, would be 0 in whole milliseconds, which libcurl takes as no limit at
    // all.
    for (const auto& request : std::vector<HttpRequest>{
             {.url = ""},
             {.url = "file:///etc/passwd"},
             {.url = "http://127.0.0.1:1/"},
             {.url = impostor.Url("https", "/", "localhost")},
             {.url = Url("/echo"), .headers = {{"Authorization", "a\r\nX-Other: b"}}},
             {.url = Url("/silent"), .timeoutSeconds = 0.05f},
             {.url = Url("/silent"), .timeoutSeconds = 0.0004f},
         }) {
        const auto response = Fetch(request);
        EXPECT_TRUE(response.IsNetworkError()) << request.url;
        EXPECT_EQ(response.status, 0) << request.url;
    }
}

TEST_F(HttpTest, AbortingOrLettingGoHangsUpWithoutCallingBack) {
    for (const bool abort : {true, false}) {
        auto transfer = client->Start({.url = Url("/silent")}, [](const HttpResponse&) { FAIL(); });
        // Waits until the server has the request, so that the transfer is cut off in mid-flight.
        ASSERT_TRUE(PollUntil(*client, [&] { return isHolding.load(); }));
        abort ? transfer->Abort() : transfer.reset();
        EXPECT_TRUE(PollUntil(*client, [&] { return !isHolding; }));
    }
}

TEST_F(HttpTest, ACallbackMayReplaceItsOwnTransfer) {
    std::shared_ptr<HttpTransfer> transfer;
    int status = 0;
    transfer = client->Start({.url = Url("/broken")}, [&](const HttpResponse&) {
        // The assignment releases the transfer whose callback is still running, so the client must
        // keep that callback alive until it returns. Status 200 can only come from the second
        // request, as the first gets 500.
        transfer = client->Start({.url = Url("/echo")}, [&](const HttpResponse& second) { status = second.status; });
    });
    EXPECT_TRUE(PollUntil(*client, [&] { return status == 200; }));
}

}  // namespace
}  // namespace platform
