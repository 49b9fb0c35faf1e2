/*
 * Drives the server through real sockets, both with a Listener inside the test process and with
 * zandor-server as a child process. OverHttp gives a Client a transport over one kept connection,
 * and Channel is the receiving end of a push websocket. The socket tests change the game through
 * the control object or a second client and then read what arrives on the channels. The durability
 * tests kill a server or run two at once on one database and compare the stored state with what
 * the clients were told.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <csignal>
#include <fstream>
#include <future>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/listener.h"
#include "server/support/lookup.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;

// The context is declared first because the socket is built from it and must be destroyed before
// it. Connecting throws if nothing listens on the port.
struct Connection {
    explicit Connection(std::uint16_t port) { socket.connect({asio::ip::address_v4::loopback(), port}); }

    asio::io_context context;
    Tcp::socket socket{context};
    // Kept between reads, since a read may take in bytes beyond the message it returns.
    beast::flat_buffer buffer;
};

/// Every request travels over one kept connection.
Transport OverHttp(std::uint16_t port) {
    // The connection is shared because std::function needs a copyable target, so copies of a
    // Client use the same socket. Calls on such copies must not overlap, as each writes a request
    // and then waits for its reply.
    return [connection = std::make_shared<Connection>(port)](const HttpRequest& request) {
        http::request<http::string_body> wire(http::string_to_verb(request.method), request.target, 11, request.body);
        for (const auto& [name, value] : request.headers) wire.set(name, value);
        // Sets the length header from the body, without which the server could not tell where the
        // body ends.
        wire.prepare_payload();
        // This overload throws beast::system_error when the connection is gone, which is how a
        // client notices a killed server.
        http::write(connection->socket, wire);
        http::response<http::string_body> response;
        http::read(connection->socket, connection->buffer, response);
        return HttpResponse{int(response.result_int()), response[http::field::content_type], response.body()};
    };
}

class Channel {
public:
    // A refused handshake does not throw: the error is dropped and the HTTP status kept, so tests
    // can compare 101, 401 and 404. The host name given here is the one that photo addresses in
    // pushed notices start with.
    Channel(std::uint16_t port, const std::string& path, const std::string& token) : connection(port) {
        socket.set_option(beast::websocket::stream_base::decorator(
            [token](beast::websocket::request_type& request) { request.set("Authorization", "Bearer " + token); }));
        beast::websocket::response_type response;
        beast::error_code ignored;
        socket.handshake(response, "game.test:82", path, ignored);
        status = int(response.result_int());
    }

    /// Reads, answering pings, for up to `time`. Empty when no text arrives; a read still under way goes on at the
    /// next call.
    std::string Next(std::chrono::milliseconds time = std::chrono::seconds(10)) {
        // Only one read may be under way at a time, and an unfinished one still writes to the
        // buffer. So the buffer is cleared only when a new read starts. The handler captures
        // `this`, so a channel must stay at its address.
        if (!isReading) {
            isReading = true;
            connection.buffer.clear();
            socket.async_read(connection.buffer, [this](beast::error_code error, std::size_t) {
                isReading = false;
                ended = error;
            });
        }
        // A context that has run out of work stays stopped until it is restarted; without this,
        // run_for would return at once on later calls. Pings are answered only while it runs, so a
        // channel on which Next is not called looks dead to the server.
        connection.context.restart();
        connection.context.run_for(time);
        // A timeout and a failed read both give an empty string. They differ in `ended`, which is
        // set only by a read that finished with an error.
        return isReading || ended ? "" : beast::buffers_to_string(connection.buffer.data());
    }

    int status = 0;
    /// Why the last read failed.
    beast::error_code ended;

    beast::websocket::close_code CloseCode() const { return beast::websocket::close_code(socket.reason().code); }

private:
    // Must be declared before the websocket stream, which holds a reference to its socket.
    Connection connection;
    beast::websocket::stream<Tcp::socket&, false> socket{connection.socket};
    bool isReading = false;
};

/// zandor-server, running on a free port.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& database) {
        std::string program = ProgramFolder() / "zandor-server", option = "--db=" + database.string();
        char* arguments[] = {program.data(), option.data(), nullptr};
        int output[2] = {};
        // O_CLOEXEC keeps both pipe ends out of other children, which matters when two servers are
        // started from two threads. The copy made by dup2 does not inherit the flag, so the server
        // keeps its standard output.
        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int failure = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's writing end closed, the read below returns 0 if the server exits
        // without printing, instead of waiting forever.
        close(output[1]);

        char line[64] = {};
        const bool started = failure == 0 && read(output[0], line, sizeof line - 1) > 0;
        close(output[0]);
        if (!started) throw std::runtime_error("zandor-server did not start");
        // The port follows the last colon of the server's first output: a line ending in \":8080\"
        // gives 8080. The array's last byte is never written, so the text stays terminated.
        port = std::uint16_t(std::stoi(std::strrchr(line, ':') + 1));
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() { Kill(); }

    // SIGKILL leaves the server no chance to finish or flush anything, which the durability test
    // relies on. waitpid reaps the child, and setting pid to 0 makes a second call, such as the
    // destructor's, do nothing.
    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(std::exchange(pid, 0), nullptr, 0);
    }

    std::uint16_t port = 0;

private:
    pid_t pid = 0;
};

Client GuestAt(std::uint16_t port, const std::string& deviceToken = "phone") {
    Client client(OverHttp(port));
    client.LogIn("GuestAuth", {{"deviceToken", deviceToken}});
    return client;
}

}  // namespace

class SocketTest : public ServerTest {
protected:
    Listener listener{game};
    Client remote = GuestAt(listener.Port());
};

TEST_F(SocketTest, BothChannelsCarryTheirPushesAfterTheCommit) {
    control.ForceRaidTarget(remote.id, me.id);
    Channel own(listener.Port(), "/1", remote.accessToken);
    Channel target(listener.Port(), "/1/" + me.id, remote.accessToken);

    for (const int stolen : {100, 200}) control.Raid(remote.id, stolen);
    // The notices must arrive in the order of the raids, 100 before 200.
    for (const int stolen : {100, 200}) {
        auto notice = Json::parse(own.Next());
        EXPECT_EQ(notice["action"], "raidedByBot");
        EXPECT_EQ(notice["payload"]["stolen"], stolen);
        EXPECT_THAT(notice["payload"]["zandorInfo"]["photo"].get<std::string>(),
                    testing::StartsWith("http://game.test:82/"));
    }
    Set(me, {{"buildingsLevels", {5, 5, 5, 5, 5}}});
    me.Call("AscendVillage");
    // The target channel carries a bare word instead of JSON. The new location is asked for right
    // after it, so the change must be committed before the push goes out.
    EXPECT_EQ(target.Next(), "zandorForRaidChanged");
    EXPECT_EQ(remote.Call("NextZandorForRaid")["location"], 1);
}

TEST_F(SocketTest, OnePlayersAttackAndRaidReachTheOtherPlayer) {
    const auto attacker = GuestAt(listener.Port(), "other phone");
    Set(remote, {{"buildingsLevels", {2, 2, 2, 2, 2}}, {"coins", 1'000'000}, {"shields", 0}});
    Channel victim(listener.Port(), "/1", remote.accessToken);

    control.ForceAttackTarget(attacker.id, remote.id);
    Win(attacker, "attack");
    attacker.Call("DoAttack", Client::AimAt(attacker.Call("NextZandorForAttack", {{"noFriends", false}}), 0));
    control.ForceRaidTarget(attacker.id, remote.id);
    Win(attacker, "raid");
    const auto raid = attacker.Call("DoRaid");

    // The two reads run from left to right, so the attack's notice must come first. The news below
    // has the opposite order, newest first.
    const auto attacked = Json::parse(victim.Next()), raided = Json::parse(victim.Next());
    EXPECT_EQ(attacked["action"], "attacked");
    EXPECT_EQ(attacked["payload"]["zandorInfo"]["globalId"], attacker.id);
    EXPECT_EQ(raided["action"], "raided");
    EXPECT_EQ(raided["payload"]["zandorInfo"]["globalId"], attacker.id);
    EXPECT_EQ(raided["payload"]["stolen"], raid["possibleReward"]);
    EXPECT_EQ(remote.Inventory()["buildingsLevels"][0], 1);
    const auto news = remote.Call("GetNews");
    ASSERT_EQ(news.size(), 2U);
    EXPECT_EQ(news[0]["eventType"], "raided");
    EXPECT_EQ(news[1]["eventType"], "attacked_success");
}

TEST_F(SocketTest, AHandshakeNeedsAGoodTokenAndChannel) {
    EXPECT_EQ(Channel(listener.Port(), "/1", "forged").status, 401);
    EXPECT_EQ(Channel(listener.Port(), "/2", remote.accessToken).status, 404);
    EXPECT_EQ(Channel(listener.Port(), "/1", remote.accessToken).status, 101);
    // The accepted channel was a temporary and is already closed, so this raid has no listener. It
    // must still reach the news.
    control.Raid(remote.id, 1);
    EXPECT_EQ(remote.Call("GetNews").size(), 1U);
}

TEST_F(SocketTest, APlayerKeepsTheNewestChannelsOfEachKindAndTheOldestAreClosed) {
    const auto other = GuestAt(listener.Port(), "other phone");
    Channel othersOwn(listener.Port(), "/1", other.accessToken);
    control.ForceRaidTarget(remote.id, me.id);
    Channel target(listener.Port(), "/1/" + me.id, remote.accessToken);
    std::vector<std::unique_ptr<Channel>> own;
    constexpr int kReplaced = 2;
    // Opens two channels more than the limit. With a limit of 4, for example, six would be opened,
    // numbers 0 and 1 would be closed and 2 to 5 would stay.
    for (int opened = 0; opened < kPushChannelsPerPlayer + kReplaced; ++opened) {
        own.push_back(std::make_unique<Channel>(listener.Port(), "/1", remote.accessToken));
    }

    for (int oldest = 0; oldest < kReplaced; ++oldest) {
        EXPECT_EQ(own[oldest]->Next(), "");
        EXPECT_EQ(own[oldest]->ended, beast::websocket::error::closed);
        EXPECT_EQ(own[oldest]->CloseCode(), beast::websocket::close_code::policy_error);
    }
    control.Raid(remote.id, 100);
    control.Raid(other.id, 100);
    control.ForceRaidTarget(remote.id, other.id);
    for (int newest = kReplaced; newest < std::ssize(own); ++newest) {
        EXPECT_THAT(own[newest]->Next(), testing::HasSubstr("raidedByBot")) << newest;
    }
    // The other player's channel and the target channel were opened before all of these and still
    // work, so the limit counts each player and each kind separately.
    EXPECT_THAT(othersOwn.Next(), testing::HasSubstr("raidedByBot"));
    EXPECT_EQ(target.Next(), "zandorForRaidChanged");
}

TEST_F(SocketTest, AQuietGameThatAnswersPingsKeepsItsChannelAndADeadOneIsDropped) {
    const Listener brisk(game, {.pushIdleTimeout = std::chrono::seconds(3)});
    Channel live(brisk.Port(), "/1", remote.accessToken), dead(brisk.Port(), "/1", remote.accessToken);

    // Reading for 7 seconds outlasts the 3-second idle timeout twice, and only the answered pings
    // keep the channel open. Nothing reads from `dead` meanwhile, so its pings go unanswered.
    EXPECT_EQ(live.Next(std::chrono::milliseconds(7000)), "");
    control.Raid(remote.id, 100);
    EXPECT_THAT(live.Next(), testing::HasSubstr("raidedByBot"));
    EXPECT_EQ(dead.Next(), "");
    EXPECT_TRUE(dead.ended) << "the dead peer's connection stays open";
}

TEST_F(SocketTest, RubbishAndHugeBodiesAreAnsweredAndHarmNobodyElse) {
    EXPECT_EQ(OverHttp(listener.Port())({"POST", "/graphql", {}, std::string(8 << 20, 'x')}).status, 413);

    // The silent connection sends nothing and stays open, so the server has to serve the others
    // beside it.
    Connection silent(listener.Port()), rubbish(listener.Port());
    asio::write(rubbish.socket, asio::buffer("\x16\x03\x01 hello\r\n\r\n"));
    // Twelve characters, exactly the length of the expected start of the status line; the read
    // returns once they are filled.
    std::string reply(12, ' ');
    asio::read(rubbish.socket, asio::buffer(reply));
    EXPECT_EQ(reply, "HTTP/1.1 400");

    EXPECT_TRUE(remote.transport({"GET", "/pictures/fallback.png"}).body.starts_with("\x89PNG"));
}

TEST(DurabilityTest, WhatWasAnsweredSurvivesAKillAndNoTokenIsOnDisk) {
    const ScratchFolder folder;
    const auto database = folder.path / "new" / "world.sqlite";
    ServerProcess first(database);
    auto client = GuestAt(first.port);

    std::atomic<int> answered = 0;
    auto traffic = std::async(std::launch::async, [&] {
        // The loop ends only when Call throws. The name sent is one more than the number of
        // replies so far, so the stored name tells how many updates were carried out.
        for (;; ++answered) client.Call("UpdateUser", {{"userName", std::to_string(answered + 1)}, {"photoId", 0}});
    });
    while (answered < 50 && traffic.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) continue;
    first.Kill();
    EXPECT_THROW(traffic.get(), beast::system_error);
    ASSERT_GE(answered, 50);

    // Goes through every file in the database's folder, not just the database itself, looking for
    // either token and checking that only the owner can read and write.
    for (const auto& file : std::filesystem::directory_iterator(database.parent_path())) {
        const auto bytes = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
        for (const auto& token : {client.accessToken, client.refreshToken}) EXPECT_EQ(bytes.find(token), bytes.npos);
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file.path();
    }
    const ServerProcess second(database);
    client.transport = OverHttp(second.port);
    // The kill can fall between a commit and its reply. With 73 updates answered, the stored name
    // may be 73 or 74, but not 72, which would be a lost update.
    EXPECT_THAT(std::stoi(client.Inventory()["username"].get<std::string>()) - answered, testing::AnyOf(0, 1));
}

TEST(DurabilityTest, TwoServersStartedOnOneDatabaseLoseNoUpdate) {
    constexpr int kPurchases = 40;
    const ScratchFolder folder;
    const auto shop = [&folder] {
        const ServerProcess process(folder.path / "world.sqlite");
        // Both processes get the same device token, so the two clients are one player and add to
        // one counter.
        const auto client = GuestAt(process.port);
        for (int i = 0; i < kPurchases; ++i) {
            const auto sale =
                client.transport({"POST", "/sandbox/store/purchase", {}, R"({"productId":"zandor.instant_food_1"})"});
            client.Call("ShopPurchase", {{"platform", "android"},
                                         {"token", Json::parse(sale.body)["receipt"]},
                                         {"shopItemId", "instant_food_1"}});
        }
        return client.Has("petsPremiumFoodPacksCount");
    };
    // Whichever side finishes last sees the purchases of both, while the other may read its count
    // too early. Hence the larger result must equal 80 packs.
    auto one = std::async(std::launch::async, shop), other = std::async(std::launch::async, shop);
    EXPECT_EQ(std::max(one.get(), other.get()),
              2 * kPurchases * FindById(Shipped().shop, "instant_food_1")->reward.petFood);
}

}  // namespace server
