#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace server {

class GameServer;

struct ListenerOptions {
    /// 0 takes a free one.
    std::uint16_t port = 0;
    std::string address = "127.0.0.1";
    /// A push channel that has carried nothing from its peer for half of this is pinged, and closed when the other
    /// half passes without an answer too. A live game answers pings by itself, however quiet it is.
    std::chrono::milliseconds pushIdleTimeout = std::chrono::minutes(5);
};

/// Serves a GameServer over HTTP and WebSocket on a thread of its own, and ticks it, until destroyed.
class Listener {
public:
    /// Throws when the address cannot be bound. The server must outlive the listener.
    explicit Listener(GameServer& server, ListenerOptions options = {});
    ~Listener();

    std::uint16_t Port() const;
    /// Such as "http://127.0.0.1:40123".
    std::string Url() const;

private:
    class Service;
    std::unique_ptr<Service> service;
};

}  // namespace server
