#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace server {

class GameServer;

/// Serves a GameServer over HTTP and WebSocket on a thread of its own, and ticks it, until destroyed.
class Listener {
public:
    /// Port 0 takes a free one. Throws when the address cannot be bound. The server must outlive the listener.
    explicit Listener(GameServer& server, std::uint16_t port = 0, const std::string& address = "127.0.0.1");
    ~Listener();

    std::uint16_t Port() const;
    /// Such as "http://127.0.0.1:40123".
    std::string Url() const;

private:
    class Service;
    std::unique_ptr<Service> service;
};

}  // namespace server
