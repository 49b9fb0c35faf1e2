/*
 * Carries HTTP and WebSocket traffic between the network and a GameServer, on one thread that runs
 * an io_context. Service accepts connections and gives each to an HttpSession, which reads a
 * request, answers it and reads the next. An upgrade request moves the connection to a
 * PushSession, which writes the texts that the server pushes. Sessions are kept alive by the
 * handlers of their pending operations and vanish when none is left. Since one thread runs all
 * handlers, the sessions need no locks.
 */
#include "server/listener.h"

#include <deque>
#include <thread>

#include <fmt/format.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/game_server.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using WireRequest = http::request<http::string_body>;
using namespace std::chrono_literals;

// 2 << 20 is 2097152 bytes, or 2 MiB.
constexpr std::size_t kMaxBodyBytes = 2 << 20;
constexpr std::size_t kMaxQueuedPushes = 256;
constexpr auto kHttpIdleTimeout = 120s;
constexpr auto kLingerTimeout = 2s;
constexpr auto kTickPeriod = 1s;

// Copies everything, so the result does not depend on the parser. Repeated headers are kept, in
// their order.
HttpRequest FromWire(const WireRequest& wire) {
    HttpRequest request{.method = wire.method_string(), .target = wire.target(), .body = wire.body()};
    for (const auto& field : wire) request.headers.emplace_back(field.name_string(), field.value());
    return request;
}

HttpResponse PlainFailure(int status, std::string text) { return {status, "text/plain", std::move(text)}; }

/// An open push channel. A peer that answers no ping is dropped; one that a newer channel of its player replaces is
/// closed with a close frame, since the game reconnects at once after a lost connection but never after a close.
class PushSession : public std::enable_shared_from_this<PushSession> {
public:
    PushSession(const asio::any_io_executor& executor, std::chrono::milliseconds idleTimeout) : socket(executor) {
        // The suggested settings for a server turn keep-alive pings on; only the idle time is
        // replaced.
        auto timeout = beast::websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeout.idle_timeout = idleTimeout;
        socket.set_option(timeout);
    }

    /// Takes the connection over if the server accepts the handshake, and returns the server's verdict.
    PushSubscription Open(GameServer& server, const WireRequest& handshake, beast::tcp_stream& stream) {
        // Pushes come on any thread, so each step is posted to the listener's and the session's
        // fields are touched there alone. The pointer is weak because the session holds the lease
        // for these callbacks: a strong one could keep a session alive after its connection is
        // gone. A step for a session that has ended is dropped.
        const auto onThisThread = [weak = weak_from_this()](auto step, auto... arguments) {
            if (auto self = weak.lock()) {
                const auto executor = self->socket.get_executor();
                asio::post(executor, beast::bind_front_handler(step, std::move(self), std::move(arguments)...));
            }
        };
        subscription = server.Subscribe(
            FromWire(handshake),
            [onThisThread](std::string text) { onThisThread(&PushSession::Queue, std::move(text)); },
            [onThisThread] { onThisThread(&PushSession::Replace); });
        if (subscription.Accepted()) {
            // The socket moves only after acceptance, so a refusal can still be answered over the
            // HTTP stream. The request has already been read there and is therefore passed to
            // async_accept.
            socket.next_layer() = stream.release_socket();
            socket.read_message_max(1024);
            socket.async_accept(handshake, beast::bind_front_handler(&PushSession::OnOpen, shared_from_this()));
        }
        return subscription;
    }

private:
    void OnOpen(beast::error_code error) {
        // Starting no new operation is how a session ends: with the last handler goes the session,
        // and with it its lease.
        if (error) return;
        isOpen = true;
        // A replacement during the handshake could not close the channel yet, so that is made up
        // for here.
        if (isReplaced) return Close();
        // Sends what was queued while the handshake was still going on.
        WriteNext();
        OnRead({}, 0);
    }

    // The game sends nothing, but reading answers its pings, takes its pongs and notices its close.
    void OnRead(beast::error_code error, std::size_t) {
        if (error) return;
        inbox.clear();
        socket.async_read(inbox, beast::bind_front_handler(&PushSession::OnRead, shared_from_this()));
    }

    void Queue(std::string text) {
        // The limit counts the text being written. With 256 in the queue a new text is dropped,
        // and the connection stays.
        if (isReplaced || outbox.size() >= kMaxQueuedPushes) return;
        outbox.push_back(std::move(text));
        // A size of 1 means that no write was under way. Otherwise OnWritten goes on with the
        // queue, since a WebSocket stream allows one write at a time.
        if (isOpen && outbox.size() == 1) WriteNext();
    }

    void Replace() {
        // The first call acts; repeats return here, so the close is not started twice.
        if (std::exchange(isReplaced, true)) return;
        subscription = {};
        if (isOpen) Close();
    }

    void Close() {
        const beast::websocket::close_reason reason(beast::websocket::close_code::policy_error,
                                                    "A newer channel of this player replaced this one.");
        // The handler does nothing but hold the session until the close is done.
        socket.async_close(reason, [self = shared_from_this()](beast::error_code) {});
    }

    void WriteNext() {
        // After a replacement no further text may follow the close frame.
        if (outbox.empty() || isReplaced) return;
        socket.async_write(asio::buffer(outbox.front()),
                           beast::bind_front_handler(&PushSession::OnWritten, shared_from_this()));
    }

    void OnWritten(beast::error_code error, std::size_t) {
        if (error) return;
        // Removed only now, because the write reads straight from the front string. Adding at the
        // back of a deque leaves that string in place.
        outbox.pop_front();
        WriteNext();
    }

    beast::websocket::stream<Tcp::socket, false> socket;
    PushSubscription subscription;
    beast::flat_buffer inbox;
    std::deque<std::string> outbox;
    bool isOpen = false;
    bool isReplaced = false;
};

// One client connection, which handles a request at a time. It must be held by a shared_ptr before
// Read is called, since each handler takes a share of it.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(GameServer& server, std::chrono::milliseconds pushIdleTimeout, Tcp::socket socket)
        : server(server), pushIdleTimeout(pushIdleTimeout), stream(std::move(socket)) {}

    void Read() {
        // A parser serves a single message, so each request gets a new one. The buffer stays, as
        // it may already hold the start of the next request.
        parser.emplace();
        parser->body_limit(kMaxBodyBytes);
        stream.expires_after(kHttpIdleTimeout);
        http::async_read(stream, buffer, *parser, beast::bind_front_handler(&HttpSession::OnRead, shared_from_this()));
    }

private:
    void OnRead(beast::error_code error, std::size_t) {
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return Reply(PlainFailure(413, "The request is too large."), false);
        }
        if (error) {
            // A peer that left before sending anything, or that ran out of time, gets no reply.
            const bool isMalformed = parser->got_some() && error != beast::error::timeout;
            if (isMalformed) Reply(PlainFailure(400, "The request is not HTTP."), false);
            return;
        }
        const auto& request = parser->get();
        // Handle runs on the listener's thread: until it returns, other connections, pushes and
        // ticks wait.
        if (!beast::websocket::is_upgrade(request))
            return Reply(server.Handle(FromWire(request)), request.keep_alive());

        const auto session = std::make_shared<PushSession>(stream.get_executor(), pushIdleTimeout);
        const auto verdict = session->Open(server, request, stream);
        // Once accepted, the socket belongs to the push session, and this session ends for want of
        // a pending operation.
        if (!verdict.Accepted()) Reply(PlainFailure(verdict.status, "The channel is refused."), false);
    }

    void Reply(HttpResponse reply, bool keepAlive) {
        // A member rather than a local, because it must last until the write is done.
        response = {};
        response.result(reply.status);
        response.keep_alive(keepAlive);
        response.set(http::field::content_type, reply.contentType);
        response.content_length(reply.body.size());
        // A HEAD reply states the length that the body would have but leaves the body out.
        if (parser->get().method() != http::verb::head) response.body() = std::move(reply.body);
        http::async_write(stream, response, beast::bind_front_handler(&HttpSession::OnWritten, shared_from_this()));
    }

    void OnWritten(beast::error_code error, std::size_t) {
        if (error) return;
        if (response.keep_alive()) return Read();
        stream.socket().shutdown(Tcp::socket::shutdown_send, error);
        // One deadline covers all the reads that follow, so a peer that keeps sending is cut off
        // after two seconds.
        stream.expires_after(kLingerTimeout);
        Drain({}, 0);
    }

    // Closing with input unread resets the connection, and the peer would lose the reply that says why.
    void Drain(beast::error_code error, std::size_t) {
        if (error) return;
        // The bytes are not committed to the buffer, so each read reuses the same space and the
        // input is thrown away.
        stream.async_read_some(buffer.prepare(64 << 10),
                               beast::bind_front_handler(&HttpSession::Drain, shared_from_this()));
    }

    GameServer& server;
    const std::chrono::milliseconds pushIdleTimeout;
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> response;
};

}  // namespace

// Owns the io_context, its thread and what runs on it. The context is declared before the acceptor
// and the timers, which are built on it and must be destroyed first.
class Listener::Service {
public:
    Service(GameServer& server, ListenerOptions givenOptions)
        : server(server),
          options(std::move(givenOptions)),
          acceptor(context, {asio::ip::make_address(options.address), options.port}),
          ticker(context),
          acceptRetry(context) {
        // Holds the port that the system chose when 0 was asked for. It is not written again, so
        // other threads may read it once the constructor is done.
        endpoint = acceptor.local_endpoint();
        Accept();
        asio::post(context, [this] { Tick(); });
        // Started last: run() returns at once, and stops the context, when there is no work yet.
        thread = std::thread([this] { Run(); });
    }

    ~Service() {
        // Lets a running handler finish and starts no other; the join then makes sure that nothing
        // uses the members while they are destroyed.
        context.stop();
        thread.join();
    }

    Tcp::endpoint endpoint;

private:
    void Run() {
        // An exception from a handler leaves run(). Calling it again goes on with the remaining
        // handlers, so one failure does not end the service.
        while (!context.stopped()) {
            try {
                context.run();
            } catch (const std::exception& error) {
                fmt::print(stderr, "server: {}\n", error.what());
            }
        }
    }

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (error) {
                // Out of descriptors, most likely: trying again at once would only spin.
                acceptRetry.expires_after(100ms);
                acceptRetry.async_wait([this](beast::error_code) { Accept(); });
                return;
            }
            // Accepts again before this connection is set up, so that an exception below cannot
            // end the accepting.
            Accept();
            // Small pushes go out without waiting to be merged. A failure here lands in error and
            // is ignored.
            socket.set_option(Tcp::no_delay(true), error);
            std::make_shared<HttpSession>(server, options.pushIdleTimeout, std::move(socket))->Read();
        });
    }

    void Tick() {
        ticker.expires_after(kTickPeriod);
        // Armed before the server's tick, so that an exception from it does not stop the later
        // ones.
        ticker.async_wait([this](beast::error_code) { Tick(); });
        server.Tick();
    }

    GameServer& server;
    const ListenerOptions options;
    asio::io_context context{1};
    Tcp::acceptor acceptor;
    asio::steady_timer ticker;
    asio::steady_timer acceptRetry;
    std::thread thread;
};

Listener::Listener(GameServer& server, ListenerOptions options)
    : service(std::make_unique<Service>(server, std::move(options))) {}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const { return service->endpoint.port(); }

std::string Listener::Url() const {
    const auto address = service->endpoint.address();
    // An IPv6 address needs brackets in a URL, as in "[::1]", to keep its colons apart from the
    // port's.
    const auto host = address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
    return fmt::format("http://{}:{}", host, Port());
}

}  // namespace server
