/*
 * Connects WebSocket objects to servers with Boost.Beast, over plain TCP or TLS, without blocking
 * the game. Carry only queues a socket; Poll, called regularly, starts queued connections, lets
 * the running ones follow their owners and runs the handlers that are ready, so sockets get their
 * reports inside Poll. A connection goes through resolving, connecting, TLS if needed and the
 * upgrade, then reads message after message. Its pending handlers own it, while the client and the
 * connection's link to the socket are weak, so it disappears when its last operation ends.
 */
#include "platform/desktop/web_socket/beast_web_socket_client.h"

#include <chrono>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/web_socket.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

constexpr std::chrono::seconds kConnectTimeout{30};

struct SocketAddress {
    bool isSecure = false;
    /// As the Host header wants it.
    std::string authority;
    std::string host;
    std::string port;
    std::string target;
};

std::optional<SocketAddress> ParseSocketAddress(const std::string& url) {
    const bool isSecure = url.starts_with("wss://");
    if (!isSecure && !url.starts_with("ws://")) return std::nullopt;

    // ws and wss addresses have the syntax and the default ports of http and https.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // Swapping the first two letters is enough: "ws" becomes "http" and "wss" becomes "https".
    if (curl_url_set(parsed.get(), CURLUPART_URL, ("http" + url.substr(2)).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto piece = [&](CURLUPart which, const char* prefix = "", unsigned flags = 0) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, flags);
        // A part that the address lacks stays null and gives the empty text, without its prefix.
        auto result = text ? prefix + std::string(text) : "";
        curl_free(text);
        return result;
    };

    const auto host = piece(CURLUPART_HOST);
    return SocketAddress{.isSecure = isSecure,
                         .authority = host + piece(CURLUPART_PORT, ":"),
                         .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
                         .port = piece(CURLUPART_PORT, "", CURLU_DEFAULT_PORT),
                         .target = piece(CURLUPART_PATH) + piece(CURLUPART_QUERY, "?")};
}

class Connection {
public:
    virtual ~Connection() = default;
    /// Carries out what the socket's owner has asked for since the last frame.
    virtual void FollowOwner() = 0;
};

/// Lives for as long as one of its operations is outstanding.
template <class Stream>
class StreamConnection final : public Connection, public std::enable_shared_from_this<StreamConnection<Stream>> {
public:
    // A TLS stream also takes the TLS context, while a plain one takes nothing more than io.
    template <class... Tls>
    StreamConnection(std::weak_ptr<WebSocket> owner, SocketAddress address, asio::io_context& io, Tls&... tls)
        : owner(std::move(owner)), address(std::move(address)), resolver(io), stream(io, tls...) {}

    // Not part of the constructor, because shared_from_this works only once a shared_ptr owns the
    // object.
    void Start(const Headers& headers) {
        stream.set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
            for (const auto& [name, value] : headers) request.set(name, value);
        }));
        resolver.async_resolve(address.host, address.port,
                               [self = this->shared_from_this()](beast::error_code error, const auto& endpoints) {
                                   if (self->Proceeds(error)) self->Connect(endpoints);
                               });
    }

    void FollowOwner() override {
        const auto socket = owner.lock();
        if (!socket) return Cut();
        // The exchange lets the closing begin only once, though this runs at every Poll.
        if (!socket->IsClosing() || std::exchange(isClosing, true)) return;
        if (isOpen) return stream.async_close(websocket::close_code::normal, Then(&StreamConnection::ReportClosed));
        // Before the upgrade is done there is no WebSocket to close politely, so the attempt is
        // dropped and the closure reported at once.
        Cut();
        socket->ReportClosed(WebSocket::kNormalClosure, "");
    }

private:
    using Completion = std::function<void(beast::error_code)>;

    // Wraps a step as a handler that runs it only if Proceeds agrees. The handler holds a
    // shared_ptr to the connection, which keeps it alive until the operation completes.
    Completion Then(void (StreamConnection::*step)()) {
        return [self = this->shared_from_this(), step](beast::error_code error) {
            if (self->Proceeds(error)) (*self.*step)();
        };
    }

    void Connect(const asio::ip::tcp::resolver::results_type& endpoints) {
        auto& tcp = beast::get_lowest_layer(stream);
        // The deadline also covers the TLS handshake, since it stays in force until Upgrade lifts
        // it. Resolving the name comes before it and is not counted.
        tcp.expires_after(kConnectTimeout);
        tcp.async_connect(endpoints,
                          [next = Then(&StreamConnection::Secure)](auto error, const auto&) { next(error); });
    }

    void Secure() {
        // Decided at compile time, because a plain stream has no TLS functions to call.
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            auto& tls = stream.next_layer();
            // Tells the server which name is wanted, so that one serving several can pick the
            // right certificate.
            SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
            // Checks that the certificate was issued for this host. The chain check alone would
            // accept a valid certificate of any other host.
            tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
            tls.async_handshake(asio::ssl::stream_base::client, Then(&StreamConnection::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // From here the WebSocket stream keeps its own timeouts, which must not compete with the
        // TCP stream's deadline.
        beast::get_lowest_layer(stream).expires_never();
        stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        stream.async_handshake(handshake, address.authority, address.target, Then(&StreamConnection::ReportOpen));
    }

    void ReportOpen() {
        isOpen = true;
        Listen();
        if (const auto socket = owner.lock()) socket->ReportOpen();
    }

    void Listen() {
        stream.async_read(incoming, [next = Then(&StreamConnection::ReportMessage)](auto error, auto) { next(error); });
    }

    void ReportMessage() {
        // The text and its kind are taken before Listen, because the next read reuses both the
        // buffer and the stream's record of the message type. The buffer must be empty by then, or
        // the next message would be added to this one.
        const auto message = beast::buffers_to_string(incoming.data());
        const bool isText = stream.got_text();
        incoming.clear();
        Listen();
        if (const auto socket = owner.lock()) isText ? socket->ReportText(message) : socket->ReportBinary(message);
    }

    void ReportClosed() {
        const auto& reason = stream.reason();
        // A closure that the owner asked for counts as normal whatever the server answered.
        // Otherwise the server's code is passed on.
        const int code = isClosing ? WebSocket::kNormalClosure : static_cast<int>(reason.code);
        if (const auto socket = owner.lock()) socket->ReportClosed(code, {reason.reason.data(), reason.reason.size()});
    }

    /// Reports a failed step to the owner.
    bool Proceeds(beast::error_code error) {
        const auto socket = owner.lock();
        // Operations cut short complete with errors later, and this keeps them from being reported
        // for a socket that has already ended.
        if (!socket || socket->HasEnded()) return false;
        if (!error) return true;
        Cut();
        // Once closing has begun, any error is just the end of the connection.
        if (isClosing || error == websocket::error::closed) {
            ReportClosed();
        } else if (error == websocket::error::upgrade_declined) {
            // The server answered the upgrade with an ordinary HTTP response, so its status, such
            // as 403, is reported.
            socket->ReportRefused(static_cast<int>(handshake.result_int()));
        } else {
            socket->ReportError(error.message());
        }
        return false;
    }

    void Cut() {
        resolver.cancel();
        // Closing makes pending operations complete with an error. Their handlers run in a later
        // step of io, not inside this call.
        beast::get_lowest_layer(stream).close();
    }

    std::weak_ptr<WebSocket> owner;
    SocketAddress address;
    asio::ip::tcp::resolver resolver;
    websocket::stream<Stream, /*deflateSupported=*/false> stream;
    websocket::response_type handshake;
    beast::flat_buffer incoming;
    bool isOpen = false;
    bool isClosing = false;
};

class BeastWebSocketClient final : public WebSocketClient {
public:
    void Poll() override {
        // Sockets that handlers open wait for the next frame, so reconnecting at every error cannot stall this one.
        for (const auto& entry : std::exchange(unopened, {})) {
            if (const auto socket = entry.lock()) Connect(socket);
        }
        // Connections whose last handler is gone have expired.
        std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
        for (const auto& entry : connections) {
            if (const auto connection = entry.lock()) connection->FollowOwner();
        }
        // An io_context that has run out of work counts as stopped, and poll would then do
        // nothing.
        io.restart();
        // Runs what is ready and returns without waiting for the network.
        io.poll();
    }

private:
    void Carry(const std::shared_ptr<WebSocket>& socket) override { unopened.push_back(socket); }

    void Connect(const std::shared_ptr<WebSocket>& socket) {
        const auto address = ParseSocketAddress(socket->Url());
        if (!address) return socket->ReportError("Malformed address");
        if (!AreWellFormed(socket->RequestHeaders())) return socket->ReportError("Malformed request header");
        address->isSecure ? Start<TlsStream>(socket, *address, Tls()) : Start<beast::tcp_stream>(socket, *address);
    }

    template <class Stream, class... Context>
    void Start(const std::shared_ptr<WebSocket>& socket, const SocketAddress& address, Context&... context) {
        // This shared_ptr ends with the method. The lookup begun by Start already holds another,
        // and the list keeps only a weak one.
        const auto connection = std::make_shared<StreamConnection<Stream>>(socket, address, io, context...);
        connection->Start(socket->RequestHeaders());
        connections.push_back(connection);
    }

    /// Made on first use, because reading the trusted certificates takes a while.
    asio::ssl::context& Tls() {
        if (!tls) {
            tls.emplace(asio::ssl::context::tls_client);
            // Uses the certificate authorities that OpenSSL finds in its default places. The next
            // line makes a handshake fail when the server's certificate does not lead to one of
            // them.
            tls->set_default_verify_paths();
            tls->set_verify_mode(asio::ssl::verify_peer);
        }
        return *tls;
    }

    // Declared before io and so destroyed after it. Destroying io drops the pending handlers and,
    // with them, the connections that were made with this context.
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    std::vector<std::weak_ptr<WebSocket>> unopened;
    std::vector<std::weak_ptr<Connection>> connections;
};

}  // namespace

std::shared_ptr<WebSocketClient> MakeBeastWebSocketClient() { return std::make_shared<BeastWebSocketClient>(); }

}  // namespace platform
