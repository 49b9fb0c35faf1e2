#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/base/clock.h"
#include "platform/http.h"
#include "platform/web_socket.h"
#include "server/game_server.h"
#include "tools/playtest/network/fault.h"
#include "tools/playtest/session/cpu_timer.h"

namespace playtest {

struct SentRequest {
    /// The GraphQL operation's name, or else the path.
    std::string operation;
    /// The GraphQL document, or else the body.
    std::string content;
};

/// Carries a game's requests and sockets to a server in the same process, on the virtual clock.
class Network {
public:
    /// No port is opened; every other address is unreachable.
    static constexpr const char* kServerUrl = "http://127.0.0.1:4000";

    Network(const engine::Clock& clock, server::GameServer& server, std::ostream* trace);

    /// Clients for one run of the game. They must not outlive the network.
    std::shared_ptr<platform::HttpClient> MakeHttpClient();
    std::shared_ptr<platform::WebSocketClient> MakeWebSocketClient();

    /// Spoils the next request whose operation fits the pattern. Faults queue up in the order they were planned.
    void Plan(std::string operationPattern, Fault fault);
    /// The operations of the planned faults that have not struck yet.
    std::vector<std::string> PendingFaults() const;

    std::ptrdiff_t CountSent(const std::string& operation) const;

    /// Decides for the requests that no planned fault fits.
    std::function<Fault(const SentRequest&)> chooseFault;
    /// While false, requests are never sent and sockets break.
    bool isOnline = true;
    /// Seconds each way.
    double latency = 0.025;

    /// Oldest first.
    std::vector<SentRequest> sent;
    CpuTimer serverTime;

private:
    class HttpClient;
    class WebSocketClient;

    Fault Announce(const SentRequest& request);
    platform::HttpResponse Answer(const platform::HttpRequest& request, const Fault& fault);
    void Trace(std::string_view kind, std::string_view subject, const std::string& body, int status = 0) const;

    const engine::Clock& clock;
    server::GameServer& server;
    std::ostream* trace;
    std::vector<std::pair<std::string, Fault>> planned;
};

/// The path and query of an address on the server, whatever its scheme; empty for any other address.
std::string TargetOf(std::string_view url);
server::HttpRequest ToServerRequest(const platform::HttpRequest& request);

}  // namespace playtest
