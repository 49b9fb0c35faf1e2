#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <boost/asio/ip/tcp.hpp>

namespace platform {

/// Listens on a free loopback port and, on a thread of its own, plays one script for each connection in turn.
class LoopbackPeer {
public:
    using Socket = boost::asio::ip::tcp::socket;

    explicit LoopbackPeer(std::function<void(Socket&)> script) {
        Accept(std::move(script));
        thread = std::jthread([this] { io.run(); });
    }
    ~LoopbackPeer() { io.stop(); }

    std::string Url(const std::string& scheme, const std::string& path, const std::string& host = "127.0.0.1") const {
        return scheme + "://" + host + ":" + std::to_string(port) + path;
    }

private:
    void Accept(std::function<void(Socket&)> script) {
        acceptor.async_accept([this, script = std::move(script)](boost::system::error_code, Socket socket) {
            try {
                script(socket);
            } catch (const boost::system::system_error&) {
                // The client hung up, which several tests make it do.
            }
            Accept(script);
        });
    }

    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor{io, {boost::asio::ip::address_v4::loopback(), 0}};
    int port = acceptor.local_endpoint().port();
    std::jthread thread;
};

/// Polls the client until the condition holds; false after ten seconds.
template <class Client>
bool PollUntil(Client& client, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace platform
