/*
 * Runs a GameServer inside the test process, so that requests go straight to Handle and state is
 * staged through Control. LivelyServer owns the clock, the game and its push subscriptions, and
 * hands out clients whose requests call back into it, so it must outlive them. ServerTest adds the
 * shipped balance and a logged-in guest.
 */
#pragma once

#include <atomic>
#include <deque>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/balance/balance.h"
#include "server/control.h"
#include "server/game_server.h"
#include "server/support/crypto.h"
#include "tests/server/client.h"

namespace nlohmann {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the JSON library's own
// namespace.
inline void PrintTo(const ordered_json& json, std::ostream* out) { *out << json.dump(); }
}  // namespace nlohmann

namespace server {

// Resolving the link to the running binary makes the data folder independent of the working
// directory: a binary in /opt/x/bin reads /opt/x/share/zandor/server.
inline std::filesystem::path ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }
inline std::filesystem::path ShippedData() { return ProgramFolder() / "../share/zandor/server"; }

/// Tests take their amounts from here, so that tuning the game does not break them.
inline const Balance& Shipped() {
    // Loaded on the first call and shared by the tests of the process, so the returned reference
    // stays valid.
    static const auto balance = LoadBalance(ShippedData());
    return balance;
}

struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directories(path); }
    // A copy would delete the folder while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("zandor-server-" + RandomToken(8));
};

/// A server in memory, on a clock that the test moves. New players have finished the tutorials.
class LivelyServer {
public:
    static constexpr Seconds kMidnight = 20'000 * kDay;

    explicit LivelyServer(std::uint64_t seed = 1) : game({.now = [this] { return now.load(); }, .seed = seed}) {
        control.StartNewPlayersWith(control.AllTutorials());
    }

    Client Stranger() {
        return Client([this](const HttpRequest& request) { return game.Handle(request); });
    }

    // The random default makes each call present a new device; pass a token to log in from the
    // same one again.
    Client Guest(const std::string& deviceToken = RandomToken()) {
        auto client = Stranger();
        client.LogIn("GuestAuth", {{"deviceToken", deviceToken}});
        return client;
    }

    Client Social(const std::string& account, const std::string& deviceToken = RandomToken()) {
        auto client = Stranger();
        const auto token = Sandbox("social/login", {{"accountId", account}}).at("accessToken");
        client.LogIn("FacebookAuth", {{"deviceToken", deviceToken}, {"facebookToken", token}});
        return client;
    }

    /// Posts when there is a body.
    Json Sandbox(const std::string& route, const Json& body = {}) {
        // Only a null body means GET; an empty object is still posted.
        return Json::parse(game.Handle({body.is_null() ? "GET" : "POST", "/sandbox/" + route, {}, body.dump()}).body);
    }

    void Set(const Client& player, const Json& values) {
        // Keys may be dotted paths such as pets.mole.exp, and values travel as JSON text.
        for (const auto& value : values.items()) control.Set(player.id, value.key(), value.value().dump());
    }

    Json Stored(const std::string& player, const std::string& path) { return Json::parse(control.Get(player, path)); }

    Json Win(const Client& player, const std::string& outcome, int betIndex = 0) {
        // The outcome is queued first, so that the spin that follows lands on it.
        control.ForceSpins(player.id, {outcome});
        return player.Spin(betIndex);
    }

    /// The texts that arrive on the channel from now on.
    const std::vector<std::string>& Listen(const Client& player, const std::string& channel = "/1") {
        auto& texts = inboxes.emplace_back();
        const HttpRequest handshake{"GET", channel, {{"Authorization", "Bearer " + player.accessToken}}};
        subscriptions.push_back(game.Subscribe(handshake, [&texts](std::string text) { texts.push_back(text); }));
        return texts;
    }

    // Declared before the game, whose clock reads it, because members are built in order of
    // declaration.
    std::atomic<Seconds> now = kMidnight + 3600;
    GameServer game;
    Control control{game};

private:
    // A deque keeps references to its elements valid as it grows, which the subscription callbacks
    // and the callers of Listen rely on. It stands before the subscriptions so that they are
    // destroyed first.
    std::deque<std::vector<std::string>> inboxes;
    std::vector<PushSubscription> subscriptions;
};

/// Nothing happens here unless the test stages it.
class ServerTest : public testing::Test, public LivelyServer {
protected:
    // Members are initialised before this body, so the guest has already logged in when it runs.
    ServerTest() { control.Quieten(); }

    const Balance& balance = Shipped();
    Client me = Guest();
};

}  // namespace server
