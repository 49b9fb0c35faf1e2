/*
 * Answers HTTP requests and opens push channels without knowing about sockets. Handle picks a
 * route by path and turns an exception into a 500; Subscribe resolves the channel, then the
 * player, and then registers the callbacks with the push hub. Both reach all state through the one
 * Host that the server owns.
 */
#include "server/game_server.h"

#include "server/host.h"
#include "server/routes/routes.h"
#include "server/rules/login.h"
#include "server/support/refusal.h"

namespace server {
namespace {

HttpResponse Route(Host& host, const HttpRequest& request) {
    const auto path = PathOf(request);
    if (path == "/graphql") return ServeGraphQl(host, request);
    if (const auto rest = After(path, "/sandbox/")) return ServeSandbox(host, request, *rest);
    // A request that IsRead turns down falls through to the 404 below.
    if (const auto file = After(path, "/pictures/"); file && IsRead(request)) return ServePicture(host, *file);
    return Failure(404, "there is nothing at this address");
}

/// The player whose channel the path names: empty for one's own, nothing when it is no channel.
std::optional<std::string> ChannelOf(const std::string& path) {
    // With a partition P, "/P" gives "", "/P/abc" gives "abc", and "/P/" gives nothing, because
    // the empty string already stands for the player's own channel.
    const auto own = fmt::format("/{}", kPartition);
    if (path == own) return "";
    const auto target = After(path, own + "/");
    return target && !target->empty() ? target : std::nullopt;
}

}  // namespace

GameServer::GameServer(ServerOptions options) : host(std::make_unique<Host>(std::move(options))) {}

GameServer::~GameServer() = default;

HttpResponse GameServer::Handle(const HttpRequest& request) {
    try {
        return Route(*host, request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: a request failed: {}\n", error.what());
        return Failure(500, "the server failed");
    }
}

PushSubscription GameServer::Subscribe(const HttpRequest& handshake, std::function<void(std::string)> onText,
                                       std::function<void()> onReplaced) {
    const auto channel = ChannelOf(PathOf(handshake));
    if (!channel) return {404};
    std::string player;
    try {
        // The name is copied out, so the hub is called after the transaction has ended. Only a
        // Refusal becomes a 401; other exceptions reach the caller.
        host->Transact([&](World& world) { player = Authenticate(world, handshake.Header("Authorization")).globalId; });
    } catch (const Refusal&) {
        return {401};
    }
    return {101, host->pushes.Add({player, *channel, OriginOf(handshake), std::move(onText), std::move(onReplaced)})};
}

void GameServer::Tick() { host->Tick(); }

std::string GameServer::TelemetrySecret() const { return host->telemetrySecret; }

}  // namespace server
