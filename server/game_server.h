#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/http.h"
#include "server/unusable_world.h"

namespace server {

class Host;

struct ServerOptions {
    /// Unix seconds. The system clock when empty.
    std::function<std::int64_t()> now;
    /// Decides every draw of the game. Tokens and keys never come from it.
    std::optional<std::uint64_t> seed;
    /// The SQLite file, created with its folder when missing. In memory when empty.
    std::filesystem::path database;
    /// The balance. ../share/zandor/server from the executable when empty.
    std::filesystem::path dataDirectory;
    /// The avatars. ../share/zandor/pictures from the executable when empty.
    std::filesystem::path pictureDirectory;
    /// What telemetry batches are signed with. Generated once and kept in the database when empty.
    std::string telemetrySecret;
};

/// Channels of each kind, own and raid target's, that a player keeps open. A game holds one of each per login; this
/// leaves room for a second game of the same player, and for each to reconnect while its old connection is not yet
/// found dead.
inline constexpr int kPushChannelsPerPlayer = 4;

/// The header of a mutation that a game may send again. A repeat of the same document under the same key gets the
/// first reply, and is not carried out again; a reply is kept only when the call succeeded.
inline constexpr auto kRequestKeyHeader = "Idempotency-Key";

/// The answer to a push handshake. Texts arrive for as long as a copy of it is kept, until newer channels replace it.
struct PushSubscription {
    /// 101 when accepted, 401 for a bad bearer token, 404 for an unknown channel.
    int status = 0;
    std::shared_ptr<void> lease;

    bool Accepted() const { return lease != nullptr; }
};

/// The whole game server, without a transport. Every member may be called from any thread.
class GameServer {
public:
    /// Throws when the balance is unsound, and UnusableWorld when the database is there but cannot be played on.
    explicit GameServer(ServerOptions options = {});
    ~GameServer();

    /// Answers "/graphql", "/pictures/..." and "/sandbox/...". What it changed is committed when it returns.
    HttpResponse Handle(const HttpRequest& request);

    /// Opens "/{partition}" or "/{partition}/{globalId}". `onText` runs on the thread of whatever caused the push, so
    /// it should only queue the text. Past kPushChannelsPerPlayer of a kind, the player's oldest one gets no more
    /// texts, and its `onReplaced` runs on the thread of this call.
    PushSubscription Subscribe(const HttpRequest& handshake, std::function<void(std::string)> onText,
                               std::function<void()> onReplaced = {});

    /// Lets the computer-run players act. Cheap enough to call every frame; a Listener calls it by itself.
    void Tick();

    std::string TelemetrySecret() const;

private:
    friend class Control;
    std::unique_ptr<Host> host;
};

}  // namespace server
