/*
 * These tests cover what players receive through others or for coming back: friends' gifts,
 * referrals, and daily and return gifts. Social logs in sandbox accounts, which are friends of one
 * another, while the fixture's own player is a guest outside that circle. Moving the clock by days
 * renews the limits, and repeated requests check that nothing is paid twice.
 */
#include "tests/server/server_test.h"

namespace server {

class SocialTest : public ServerTest {
protected:
    static int GiftState(const Client& player, const Client& other, const char* type) {
        const auto list = player.Call("GetGiftFriendsListResult", {{"type", type}});
        for (const auto& row : list["friends"]) {
            if (row["globalId"] == other.id) return row["giftState"];
        }
        // Not a state of the server: it means that the other player is missing from the list.
        return -1;
    }
};

TEST_F(SocialTest, AGiftGoesRoundItsFourStates) {
    // The order gives the numbers 0 to 3 that the server sends as giftState, so it must not
    // change.
    enum { Collect, GiftBack, Send, CantSend };
    const auto ada = Social("ada"), bruno = Social("bruno");
    // Only later texts reach the inbox, so listening has to begin before the gift is sent.
    const auto& pushed = Listen(bruno);
    const Json toBruno = {{"type", "coin"}, {"friendGlobalId", bruno.id}};
    EXPECT_EQ(me.ErrorOf("SendGiftToFriend", toBruno), "INVALID_ARGUMENT");

    // The repeated gift counts as 0 sent and, as the inbox shows below, pushes no second message.
    for (const int sent : {1, 0}) EXPECT_EQ(ada.Call("SendGiftToFriend", toBruno)["sentCount"], sent);
    EXPECT_EQ(GiftState(ada, bruno, "coin"), CantSend);
    // Each type of gift has its own state, so a coin gift does not block a spin gift.
    EXPECT_EQ(GiftState(ada, bruno, "spin"), Send);
    EXPECT_EQ(GiftState(bruno, ada, "coin"), Collect);
    EXPECT_THAT(pushed, testing::ElementsAre(testing::HasSubstr("giftReceived")));

    const auto coins = bruno.Has("coins");
    for (int send = 0; send < 2; ++send)
        bruno.Call("CollectGiftFromFriend", {{"type", "coin"}, {"friendGlobalId", ada.id}});
    EXPECT_EQ(bruno.Has("coins"), coins + balance.social.gifts.at("coin").size.coins);
    EXPECT_EQ(GiftState(bruno, ada, "coin"), GiftBack);

    // Bruno has sent nothing yet today, so everybody on his list is counted, Ada included.
    EXPECT_EQ(bruno.Call("SendGiftToAllFriends", {{"type", "coin"}})["sentCount"],
              bruno.Call("GetFriendsForTukslist").size());
    now += kDay;
    EXPECT_EQ(GiftState(bruno, ada, "coin"), Send);
}

TEST_F(SocialTest, LimitsStopACollectionPartWayAndKeepTheRest) {
    const int limit = balance.social.gifts.at("spin").dailyLimit;
    // Each gift comes from a different bot. With a limit of 5, seven are sent and collected as 1,
    // then 4, then 2 on the next day.
    for (int i = 0; i < limit + 2; ++i) control.SendGift(me.id, "spin", balance.bots.players.at(i).id);
    const auto collectWith = [&](int spins) {
        Set(me, {{"spins", spins}});
        const auto result = me.Call("CollectGiftFromAllFriends", {{"type", "spin"}});
        // Returns the gain, without the spins held before, and the reason for stopping, which is
        // null when nothing was left over.
        return Json::array({me.Has("spins") - spins, result["giftsLimitReason"]});
    };
    // With room for a single spin only one gift is taken, and it counts towards the day's limit,
    // hence limit - 1 in the next call.
    EXPECT_EQ(collectWith(balance.villages[0].spinsCap - 1), Json::array({1, "SPINS_ARE_FULL"}));
    EXPECT_EQ(collectWith(0), Json::array({limit - 1, "REACHED_LIMIT"}));
    now += kDay;
    EXPECT_EQ(collectWith(0), Json::array({2, nullptr}));
}

TEST_F(SocialTest, ReferralsCountOnceAndArePaidWhenReported) {
    const Json invite = {{"deepLinksToken", me.Call("GenerateDeepLinkToken")["token"]}};
    const auto invited = Guest();
    // Neither using one's own invite, nor an unknown token, nor a second use counts, so the first
    // report shows one referral.
    me.Call("ApplyDeepLinkToken", invite);
    invited.Call("ApplyDeepLinkToken", {{"deepLinksToken", "unknown"}});
    for (int send = 0; send < 2; ++send) invited.Call("ApplyDeepLinkToken", invite);
    const auto spins = me.Has("spins");
    const auto info = [](int count, int fresh, int tier, int before) {
        return Json{
            {"referralsCount", count}, {"newReferralsCount", fresh}, {"currentTier", tier}, {"prevTier", before}};
    };
    // A previous tier of -1 means that none had been reached; the next refresh has nothing new and
    // repeats the tier.
    EXPECT_EQ(me.Call("RefreshReferralsInfo"), info(1, 1, 0, -1));
    EXPECT_EQ(me.Call("RefreshReferralsInfo"), info(1, 0, 0, 0));
    EXPECT_EQ(invited.Call("GetLeaderFriends")[0]["globalId"], me.id);

    const auto second = control.AcceptInvite(me.id);
    control.AcceptInvite(me.id);
    EXPECT_EQ(me.Call("RefreshReferralsInfo"), info(3, 2, 1, 0));
    // This fourth referral is never reported by a refresh, so the sum at the end pays for three.
    control.AcceptInvite(me.id);
    EXPECT_EQ(me.Call("GetReferrals", {{"count", 2}})[0]["globalId"], second);
    const auto& tiers = balance.social.referralTiers;
    EXPECT_EQ(me.Has("spins"), spins + 3 * balance.social.referralSpins[0] + tiers[0].spins + tiers[1].spins);
}

TEST_F(SocialTest, TheDailyGiftIsForSocialPlayersOnceADay) {
    const auto ada = Social("ada");
    EXPECT_EQ(me.Call("CollectDailyGifts")["gifts"], Json::array());
    const auto spins = ada.Has("spins");
    const Seconds next = ada.Call("CollectDailyGifts")["nextGiftTs"];
    // One second early the answer is empty and the due time stays the same; the gift is available
    // from that second on.
    now = next - 1;
    EXPECT_EQ(ada.Call("CollectDailyGifts"), Json({{"nextGiftTs", next}, {"gifts", Json::array()}}));
    now = next;
    ada.Call("CollectDailyGifts");
    EXPECT_EQ(ada.Has("spins"), spins + 2 * balance.social.dailyGift.spins);
}

TEST_F(SocialTest, TheReturnGiftIsWhatTheRemindersAnnounce) {
    const auto announced = me.Call("GetGameParams")["GIFTS_AFTER_RETURN_BACK"][0]["coins"];
    // Each pair holds the time away and the expected index in the announced list, with -1 for no
    // gift. The time counts from the previous round: the third comes almost four days after the
    // start and still expects index 1.
    for (const auto& [away, day] : {std::pair{kDay - 1, -1}, {kDay, 0}, {2 * kDay, 1}, {9 * kDay, 2}}) {
        Set(me, {{"coins", 0}});
        now += away;
        EXPECT_EQ(me.Call("GetReturnBackGifts")["gifts"].empty(), day < 0);
        // Asking for the gift only shows it; the coins arrive on collection.
        EXPECT_EQ(me.Has("coins"), 0);
        for (int send = 0; send < 2; ++send) me.Call("CollectReturnBackGifts");
        EXPECT_EQ(me.Has("coins"), day < 0 ? 0 : announced[day].get<Coins>()) << away;
    }
}

}  // namespace server
