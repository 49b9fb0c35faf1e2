/*
 * Checks that a call repeated under the same request key gets the first reply again and takes
 * effect once. A table stages a situation for each paying or charging operation, and one test
 * sends every entry twice and compares the stored player. The other tests mark the limits of this:
 * which calls may share a key, which replies are kept and for how long, and that kept replies live
 * in the database.
 */
#include "server/support/refusal.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

/// A quiet server of its own for each case.
struct QuietServer : LivelyServer {
    QuietServer() { control.Quieten(); }

    const Balance& balance = Shipped();
    std::string Bot(int index) const { return balance.bots.players.at(index).id; }
};

/// A call that pays or charges, and what it takes for it to do so.
struct PayingCall {
    const char* operation;
    // Sent unchanged both times, since the same key with other arguments is refused.
    Json data;
    /// Stages the situation and gives the player who makes the call.
    std::function<Client(QuietServer&)> stage;
};

// Leaves the player with a finished attack, whose reward CollectForShareGifts can then pay on. The
// returned client has no request key yet, so the staging calls do not use up the one under test.
Client AfterAnAttack(QuietServer& server) {
    auto me = server.Guest();
    server.Win(me, "attack");
    server.control.ForceAttackTarget(me.id, server.Bot(0));
    me.Call("DoAttack", Client::AimAt(me.Call("NextZandorForAttack", {{"noFriends", false}}), 0));
    return me;
}

const PayingCall kPayingCalls[] = {
    {"DoSpin",
     {{"betMultiplierIndex", 0}},
     [](QuietServer& server) {
         auto me = server.Guest();
         server.control.ForceSpins(me.id, {"coin_3"});
         return me;
     }},
    {"BuildVillage",
     {{"buildingIndex", 0}},
     [](QuietServer& server) {
         auto me = server.Guest();
         server.Set(me, {{"coins", 9'000'000}});
         return me;
     }},
    {"FixVillage",
     {{"buildingIndex", 1}},
     [](QuietServer& server) {
         // Building 1 needs a level before the blow, and the blow is what leaves something to fix.
         auto me = server.Guest();
         server.Set(me, {{"coins", 9'000'000}, {"buildingsLevels", {0, 2, 0, 0, 0}}});
         server.control.Attack(me.id, 1);
         return me;
     }},
    {"RefreshReferralsInfo",
     {},
     [](QuietServer& server) {
         auto me = server.Guest();
         server.control.AcceptInvite(me.id);
         return me;
     }},
    {"CollectDailyGifts", {}, [](QuietServer& server) { return server.Social("ada"); }},
    {"CollectReturnBackGifts",
     {},
     [](QuietServer& server) {
         // The player stays away for two days and then asks for the gifts, which comes before
         // collecting them.
         auto me = server.Guest();
         server.now += 2 * kDay;
         me.Call("GetReturnBackGifts");
         return me;
     }},
    {"CollectGiftFromFriend",
     {{"type", "coin"}, {"friendGlobalId", "bot_otto"}},
     [](QuietServer& server) {
         auto me = server.Guest();
         server.control.SendGift(me.id, "coin", "bot_otto");
         return me;
     }},
    {"CollectGiftFromAllFriends",
     {{"type", "spin"}},
     [](QuietServer& server) {
         // Two senders make the call collect more than one gift.
         auto me = server.Guest();
         server.Set(me, {{"spins", 0}});
         for (const int bot : {0, 1}) server.control.SendGift(me.id, "spin", server.Bot(bot));
         return me;
     }},
    {"SendGiftToFriend",
     {{"type", "coin"}, {"friendGlobalId", "bot_otto"}},
     [](QuietServer& server) { return server.Social("ada"); }},
    {"CollectForShareGifts", {}, AfterAnAttack},
};

}  // namespace

TEST(ReplayTest, ARepeatedKeyGetsTheFirstReplyAndPaysOrChargesOnce) {
    for (const auto& call : kPayingCalls) {
        SCOPED_TRACE(call.operation);
        QuietServer server;
        auto player = call.stage(server);
        player.requestKey = "1f2e3d4c";
        // An empty path reads the player's whole record, so a second effect in any part of it
        // would show.
        const auto before = server.Stored(player.id, "");
        // Send is used instead of Call so that the whole envelopes can be compared.
        const auto reply = player.Send(call.operation, call.data);
        ASSERT_FALSE(reply.contains("errors")) << reply;
        const auto after = server.Stored(player.id, "");
        // Guards the staging: if the first call changed nothing, an unchanged record after the
        // repeat would prove nothing.
        EXPECT_NE(after, before) << "the call changes nothing";

        EXPECT_EQ(player.Send(call.operation, call.data), reply);
        EXPECT_EQ(server.Stored(player.id, ""), after);
    }
}

TEST(ReplayTest, OnlyTheSamePlayersSameCallIsAnsweredFromItsKey) {
    QuietServer server;
    auto me = server.Guest(), other = server.Guest();
    me.requestKey = other.requestKey = "shared";
    // This read already carries the key \"shared\", yet the spin after it is carried out, so a
    // read does not claim its key.
    const auto spins = me.Has("spins");
    me.Spin();
    // The key now belongs to me's DoSpin with index 0. Another operation or another argument under
    // it is refused, not answered with the spin's reply.
    EXPECT_EQ(me.ErrorOf("BuildVillage", {{"buildingIndex", 0}}), kInvalidArgument);
    EXPECT_EQ(me.ErrorOf("DoSpin", {{"betMultiplierIndex", 1}}), kInvalidArgument);
    // The same key from another player is a new call and is charged to that player alone.
    other.Spin();
    EXPECT_EQ(other.Has("spins"), spins - 1);
    EXPECT_EQ(me.Has("spins"), spins - 1);

    // A refusal changes nothing, so it is not kept, and the call can be carried out later.
    me.requestKey = "refused first";
    server.Set(me, {{"coins", 0}});
    EXPECT_EQ(me.ErrorOf("BuildVillage", {{"buildingIndex", 0}}), "NOT_ENOUGH_COINS");
    server.Set(me, {{"coins", 9'000'000}});
    EXPECT_EQ(me.ErrorOf("BuildVillage", {{"buildingIndex", 0}}), "");

    // The oldest replies are forgotten once there are many newer ones.
    for (int call = 0; call < 100; ++call) {
        me.requestKey = "update " + std::to_string(call);
        me.Call("UpdateUser", {{"userName", "Nina"}, {"photoId", call % 3}});
    }
    // After 100 newer replies the first spin's key is unknown again, so this spin is carried out
    // and charged: two spins are gone in all.
    me.requestKey = "shared";
    me.Spin();
    EXPECT_EQ(me.Has("spins"), spins - 2);

    // A reply that holds an invite token is never stored, so a repeat makes another token.
    me.requestKey = "invite";
    EXPECT_NE(me.Call("GenerateDeepLinkToken"), me.Call("GenerateDeepLinkToken"));

    // A key of 129 characters is too long and is refused.
    me.requestKey = std::string(129, 'k');
    EXPECT_EQ(me.ErrorOf("DoSpin", {{"betMultiplierIndex", 0}}), kInvalidArgument);
}

TEST(ReplayTest, AKeptReplyOutlivesARestartAndServesEveryServerOfTheDatabase) {
    const ScratchFolder folder;
    const ServerOptions options{.now = [] { return LivelyServer::kMidnight; },
                                .database = folder.path / "world.sqlite"};
    // Held by pointer so that it can be destroyed midway, while the second server has the same
    // database open from the start.
    auto first = std::make_unique<GameServer>(options);
    GameServer second(options);
    Control(*first).StartNewPlayersWith(Control(*first).AllTutorials());
    Client player([&first](const HttpRequest& request) { return first->Handle(request); });
    player.LogIn("GuestAuth", {{"deviceToken", "phone"}});
    // A spin that wins spins would hide a second charge.
    Control(*first).ForceSpins(player.id, {"coin_3"});
    player.requestKey = "spin 1";
    const auto spins = player.Has("spins");
    const auto spin = player.Spin();

    // The second server has not seen this key itself, so an equal reply must come from the shared
    // database.
    player.transport = [&second](const HttpRequest& request) { return second.Handle(request); };
    EXPECT_EQ(player.Spin(), spin);
    first.reset();
    GameServer restarted(options);
    player.transport = [&restarted](const HttpRequest& request) { return restarted.Handle(request); };
    EXPECT_EQ(player.Spin(), spin);
    // Three spins were sent under one key to three servers, and one was charged.
    EXPECT_EQ(player.Has("spins"), spins - 1);
}

}  // namespace server
