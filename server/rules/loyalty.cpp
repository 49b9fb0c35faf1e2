/*
 * Rewards players for coming back. NoteVisit turns the time since the last visit into returnDay,
 * an index into the return gifts, with -1 for none. The two return-gift handlers read it, and
 * collecting clears it. The daily gift runs on its own timer and needs a linked Facebook account.
 */
#include "server/rules/loyalty.h"

#include <algorithm>

#include "server/rules/views.h"

namespace server {
namespace {

Bundle ReturnGiftOf(const World& world, const Player& me) {
    if (me.returnDay < 0) return {};
    return world.balance.Scaled(world.balance.social.returnGifts.at(me.returnDay), me.location);
}

}  // namespace

void NoteVisit(const World& world, Player& player) {
    // Capping at the number of gifts keeps the index in range: with 7 gifts, 3 days away gives
    // index 2, 30 days give 6, and under a day gives -1.
    const auto daysAway =
        std::min((world.now - player.lastSeenTs) / kDay, std::ssize(world.balance.social.returnGifts));
    // An uncollected gift from a longer absence is not lowered by a shorter one.
    if (!player.InSandbox()) player.returnDay = std::max(player.returnDay, int(daysAway) - 1);
    player.lastSeenTs = world.now;
}

Json CollectDailyGifts(World& world, Player& me, const Json&) {
    Bundle gift;
    if (!me.facebookId.empty() && !me.InSandbox() && world.now >= me.nextDailyGiftTs) {
        gift = world.balance.Scaled(world.balance.social.dailyGift, me.location);
        me.nextDailyGiftTs = world.now + kDay;
    }
    me.Receive(gift);
    return {{"nextGiftTs", me.nextDailyGiftTs}, {"gifts", RewardList(gift)}};
}

Json GetReturnBackGifts(World& world, Player& me, const Json&) {
    return {{"gifts", RewardList(ReturnGiftOf(world, me))}, {"day", std::max(me.returnDay, 0)}};
}

Json CollectReturnBackGifts(World& world, Player& me, const Json& data) {
    // Built before returnDay is reset, or the reply would list no gift.
    auto reply = GetReturnBackGifts(world, me, data);
    me.Receive(ReturnGiftOf(world, me));
    me.returnDay = -1;
    return reply;
}

}  // namespace server
