/*
 * Links invited players to their inviter and pays the inviter. Applying an invite token calls
 * Refer, which records the link and makes the two friends but pays nothing. RefreshReferralsInfo
 * later pays for the entries in referrals beyond referralsShown, one at a time. That counter
 * therefore marks how far payment and display have come.
 */
#include "server/rules/referrals.h"

#include <algorithm>

#include "server/rules/friends.h"
#include "server/rules/views.h"
#include "server/support/crypto.h"
#include "server/support/refusal.h"

namespace server {
namespace {

// Gives the index of the highest tier reached, or -1 for none, which relies on tiers being listed
// by rising count. With counts of 1, 5 and 10, 6 referrals reach two tiers and give index 1.
int TierReachedBy(const SocialBalance& social, int referrals) {
    const auto isReached = [referrals](const ReferralTier& tier) { return tier.count <= referrals; };
    return int(std::ranges::count_if(social.referralTiers, isReached)) - 1;
}

void PayForNextReferral(const SocialBalance& social, Player& me) {
    // The game shows this reward for every referral, so it is paid for every one.
    const int count = ++me.referralsShown;
    me.spins += social.referralSpins[me.location];
    // The count rises by one per call, so an exact match pays each tier once, however many
    // referrals arrive together.
    for (const auto& tier : social.referralTiers) {
        if (tier.count == count) me.Receive({.coins = tier.coins, .spins = tier.spins});
    }
}

}  // namespace

void Refer(Player& inviter, Player& invited) {
    // The last test stops two players from inviting each other.
    if (&inviter == &invited || !invited.invitedBy.empty() || inviter.invitedBy == invited.globalId) return;
    invited.invitedBy = inviter.globalId;
    inviter.referrals.push_back(invited.globalId);
    MakeFriends(inviter, invited);
}

Json GenerateDeepLinkToken(World& world, Player& me, const Json&) {
    const auto token = RandomToken(16);
    world.database.AddToken(TokenKind::Invite, token, {me.globalId});
    return {{"token", token}};
}

Json ApplyDeepLinkToken(World& world, Player& me, const Json& data) {
    const std::string token = data.at("deepLinksToken");
    // An unknown token is passed over without an error, and the reply is the same either way.
    if (const auto invite = world.database.FindToken(TokenKind::Invite, token)) Refer(world.Get(invite->subject), me);
    return {{"token", token}};
}

// Paid here and no earlier: the game has fetched its inventory by now, and adds these rewards on top as it shows them.
Json RefreshReferralsInfo(World& world, Player& me, const Json&) {
    const auto& social = world.balance.social;
    // Kept from before the payments so the reply can show old and new tiers side by side. In the
    // sandbox nothing is paid, and the referrals wait until the player leaves it.
    const int before = me.referralsShown;
    while (!me.InSandbox() && me.referralsShown < std::ssize(me.referrals)) PayForNextReferral(social, me);
    return {{"referralsCount", me.referralsShown},
            {"newReferralsCount", me.referralsShown - before},
            {"currentTier", TierReachedBy(social, me.referralsShown)},
            {"prevTier", TierReachedBy(social, before)}};
}

Json GetReferrals(World& world, Player& me, const Json& data) {
    const int count = data.at("count");
    if (count < 0) Refuse(kInvalidArgument, "count is negative");
    auto users = Json::array();
    // Takes the last count entries already shown: with 10 shown and a count of 3, indexes 7 to 9.
    // Asking for more than there are starts at 0.
    for (int i = std::max(me.referralsShown - count, 0); i < me.referralsShown; ++i) {
        users.push_back(PublicUserInfo(world, world.Get(me.referrals.at(i))));
    }
    return users;
}

}  // namespace server
