/*
 * Connects the game's sockets to the server's push channel on the virtual clock. Carry notes a new
 * socket, and once the latency has passed, Poll has ShakeHands subscribe it. From then on the
 * server's callbacks only change the connection's own state, and later polls report that to the
 * socket.
 */
#include <deque>
#include <list>

#include "tools/playtest/network/network.h"

namespace playtest {

class Network::WebSocketClient final : public platform::WebSocketClient {
    static constexpr int kPolicyViolation = 1008;

public:
    explicit WebSocketClient(Network& network) : network(network) {}

    void Poll() override {
        for (auto connection = connections.begin(); connection != connections.end();) {
            connection = Serve(*connection) ? std::next(connection) : connections.erase(connection);
        }
    }

private:
    struct Push {
        double arrival;
        std::string text;
    };

    // The callbacks given to the server refer to this object, so it must not move while it is
    // subscribed. A std::list keeps it in place when others are added or erased.
    struct Connection {
        std::weak_ptr<platform::WebSocket> socket;
        double handshakeTime;
        std::deque<Push> pushes;
        server::PushSubscription subscription;
        /// By a newer channel of the same player, which the server closes this one for.
        bool isReplaced = false;
    };

    void Carry(const std::shared_ptr<platform::WebSocket>& socket) override {
        connections.push_back({socket, network.clock.Steady() + network.latency});
    }

    /// False once the connection is over.
    bool Serve(Connection& connection) {
        const auto socket = connection.socket.lock();
        if (!socket || socket->HasEnded()) return false;

        const double now = network.clock.Steady();
        // Until the handshake is due nothing is reported, not even that the game has closed the
        // socket.
        if (now <= connection.handshakeTime) return true;
        // Closing is tested before the network, so a socket that the game closes while offline
        // still ends normally and not with an error.
        if (socket->IsClosing()) {
            socket->ReportClosed(platform::WebSocket::kNormalClosure, "");
        } else if (!network.isOnline || TargetOf(socket->Url()).empty()) {
            socket->ReportError("The network is unreachable");
        } else if (!connection.subscription.Accepted()) {
            // Reached on an open network until the server accepts; after that the poll only
            // delivers.
            ShakeHands(connection, *socket);
        }

        auto& pushes = connection.pushes;
        // Stops at the first push that is not due, so pushes keep their order even if the latency
        // is lowered meanwhile. One sent during the handshake waits for a later poll and so comes
        // after the socket has opened.
        for (; !pushes.empty() && pushes.front().arrival < now; pushes.pop_front()) {
            network.Trace("push", TargetOf(socket->Url()), pushes.front().text);
            socket->ReportText(pushes.front().text);
        }
        // The server's callback only sets the flag. The close is reported here, after the pushes
        // that were due; those still on their way are lost with the connection.
        if (connection.isReplaced)
            socket->ReportClosed(kPolicyViolation, "A newer channel of this player replaced this one.");
        return !socket->HasEnded();
    }

    void ShakeHands(Connection& connection, platform::WebSocket& socket) {
        const auto handshake = ToServerRequest({.url = socket.Url(), .headers = socket.RequestHeaders()});
        auto measuring = network.serverTime.Measure();
        connection.subscription = network.server.Subscribe(
            handshake,
            [this, &connection](std::string text) {
                connection.pushes.push_back({network.clock.Steady() + network.latency, std::move(text)});
            },
            [&connection] { connection.isReplaced = true; });
        // Released before the socket hears the outcome, so that the game's own reaction is not
        // charged to the server.
        measuring.Release();
        network.Trace("socket", handshake.target, "", connection.subscription.status);
        connection.subscription.Accepted() ? socket.ReportOpen() : socket.ReportRefused(connection.subscription.status);
    }

    Network& network;
    std::list<Connection> connections;
};

std::shared_ptr<platform::WebSocketClient> Network::MakeWebSocketClient() {
    return std::make_shared<WebSocketClient>(*this);
}

}  // namespace playtest
