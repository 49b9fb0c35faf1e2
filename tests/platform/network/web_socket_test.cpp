/*
 * Runs the WebSocket client against a scripted server on the loopback interface. ServeChannel does
 * the handshake on the peer's thread and lets the requested path decide how the connection goes
 * on. On the test's side, Open turns each handler call into a line in events, and EventsToTheEnd
 * polls until the socket has ended. The tests then compare the whole sequence, so a missing, extra
 * or misplaced event shows up.
 */
#include "platform/web_socket.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/desktop/web_socket/beast_web_socket_client.h"
#include "tests/platform/network/loopback_peer.h"
#include "tests/platform/network/test_certificate.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Greets a client that holds the right token with the path it asked for, then does what that path says.
template <class Stream>
void ServeChannel(Stream& stream) {
    namespace beast = boost::beast;
    beast::flat_buffer buffer;
    beast::http::request<beast::http::string_body> request;
    beast::http::read(stream, buffer, request);
    if (request["Authorization"] != "Bearer good") {
        const std::string refusal = "HTTP/1.1 401 Unauthorized\r\nContent-Length: 2\r\n\r\nno";
        boost::asio::write(stream, boost::asio::buffer(refusal));
        return;
    }
    beast::websocket::stream<Stream&, false> channel(stream);
    // The upgrade request was already read above to check its token, so it is handed over instead
    // of being read again.
    channel.accept(request);
    channel.write(boost::asio::buffer(std::string(request.target())));
    // Returns without a close frame; the connection just breaks, which the client must report as
    // an error.
    if (request.target() == "/drop") return;
    // Holds the channel open until the client closes or hangs up. The read then throws, and
    // LoopbackPeer catches it, so the messages below are not sent.
    if (request.target() == "/stay") channel.read(buffer);
    channel.binary(true);
    channel.write(boost::asio::buffer(std::string("raw")));
    channel.close({beast::websocket::close_code::going_away, "bye"});
}

class WebSocketTest : public testing::Test {
protected:
    void Open(const std::string& url, const std::string& token = "good") {
        // The list is reused, so a reference from EventsToTheEnd shows the new socket's events
        // from here on.
        events.clear();
        socket = client->Open(
            url, {{"Authorization", "Bearer " + token}},
            {.onOpen = [this] { events.emplace_back("open"); },
             .onText = [this](const auto& text) { events.push_back("text " + text); },
             .onBinary = [this](const auto& bytes) { events.push_back("binary " + bytes); },
             .onClosed = [this](int code,
                                const auto& text) { events.push_back(fmt::format("closed {} {}", code, text)); },
             .onError = [this](const auto& reason) { events.push_back("error " + reason); }});
    }

    const std::vector<std::string>& EventsToTheEnd() {
        // Reads the socket member anew on each round, so it follows a replacement made by a
        // handler.
        EXPECT_TRUE(PollUntil(*client, [&] { return socket->HasEnded(); }));
        return events;
    }

    // Declared first and so destroyed last: the client's side is gone by then, which ends a script
    // still waiting in its read and lets the thread be joined.
    LoopbackPeer peer{[](auto& accepted) { ServeChannel(accepted); }};
    std::shared_ptr<WebSocketClient> client = MakeBeastWebSocketClient();
    std::shared_ptr<WebSocket> socket;
    std::vector<std::string> events;
};

TEST_F(WebSocketTest, DeliversMessagesAndTheServersClose) {
    Open(peer.Url("ws", "/7/abc?x=1"));
    EXPECT_THAT(EventsToTheEnd(), ElementsAre("open", "text /7/abc?x=1", "binary raw", "closed 1001 bye"));
}

TEST_F(WebSocketTest, OnlyARefusedHandshakeCarriesAStatus) {
    Open(peer.Url("ws", "/7"), "bad");
    // A single event: a refused handshake never opens, so there is no close to report either.
    EXPECT_THAT(EventsToTheEnd(), ElementsAre(EndsWith("Status Code: 401")));

    for (const std::string& url : {peer.Url("ws", "/drop"), peer.Url("http", "/"), {"ws://127.0.0.1:1"}, {"ws://"}}) {
        Open(url);
        // Only the last event is compared, because "/drop" opens and greets before it fails.
        EXPECT_THAT(EventsToTheEnd().back(), testing::AllOf(StartsWith("error"), Not(HasSubstr("Status Code:"))))
            << url;
    }
}

TEST_F(WebSocketTest, ClosesWhetherOpenOrStillConnecting) {
    Open(peer.Url("ws", "/stay"));
    // Waits for "open" and the greeting, so the close hits an established channel.
    ASSERT_TRUE(PollUntil(*client, [&] { return events.size() == 2; }));
    socket->Close();
    // The reason is empty, which leaves the space after the code.
    EXPECT_THAT(EventsToTheEnd(), ElementsAre("open", "text /stay", "closed 1000 "));

    Open(peer.Url("ws", "/stay"));
    // Nothing has been polled yet, so the socket is still connecting; it must report the close
    // without ever reporting "open".
    socket->Close();
    EXPECT_THAT(EventsToTheEnd(), ElementsAre("closed 1000 "));
}

TEST_F(WebSocketTest, AHandlerMayReplaceItsOwnSocket) {
    // The peer serves one connection at a time, so the second opens only if letting go cut the first.
    socket = client->Open(peer.Url("ws", "/stay"), {{"Authorization", "Bearer good"}},
                          {.onText = [&](const auto&) { Open(peer.Url("ws", "/next")); }});
    // Open replaced the socket while that socket's own onText was running, so the handler has to
    // outlive its release.
    EXPECT_THAT(EventsToTheEnd(), testing::Contains("text /next"));
}

TEST_F(WebSocketTest, SecureSocketsNeedATrustedCertificateForTheirHost) {
    // Must outlive the peer below, whose thread uses its context.
    TestCertificate certificate;
    const LoopbackPeer secure([&](auto& accepted) {
        boost::asio::ssl::stream<LoopbackPeer::Socket&> tls(accepted, certificate.context);
        tls.handshake(boost::asio::ssl::stream_base::server);
        ServeChannel(tls);
    });
    Open(secure.Url("wss", "/7", "localhost"));
    EXPECT_THAT(EventsToTheEnd(), ElementsAre(HasSubstr("certificate verify failed")));

    certificate.Trust();
    // The existing client was made before Trust, so a new one is needed to pick up the
    // certificate.
    client = MakeBeastWebSocketClient();
    // Reaches the same server, but the certificate names "localhost", so the host check has to
    // fail although the certificate is now accepted.
    Open(secure.Url("wss", "/7", "127.0.0.1"));
    EXPECT_THAT(EventsToTheEnd(), ElementsAre(HasSubstr("certificate verify failed")));
    Open(secure.Url("wss", "/7", "localhost"));
    EXPECT_THAT(EventsToTheEnd(), ElementsAre("open", "text /7", "binary raw", "closed 1001 bye"));
}

}  // namespace
}  // namespace platform
