/*
 * Runs the first-play sandbox and pays the rewards for leaving it. Whether a player is in the
 * sandbox follows from the list of finished tutorials, so recording the right tutorial is what
 * ends it.
 */
#include "server/rules/tutorials.h"

#include "server/rules/bots.h"
#include "server/rules/views.h"
#include "server/support/lookup.h"
#include "server/support/refusal.h"

namespace server {

void PayFacebookRewardIfDue(World& world, Player& player) {
    if (player.facebookId.empty() || player.facebookRewardPaid || player.InSandbox()) return;
    // The flag is stored with the player, so later calls pay nothing.
    player.facebookRewardPaid = true;
    player.Receive(world.balance.tutorials.facebookReward);
}

Json ResetSandbox(World& world, Player& me, const Json&) {
    if (me.InSandbox()) {
        // Outside the sandbox nothing is reset, so a late or repeated request cannot wipe real
        // progress.
        me.location = me.stars = me.shields = me.sandboxSpins = me.sandboxAttacks = 0;
        me.buildingsLevels.assign(kBuildings, 0);
        me.buildingsBroken.assign(kBuildings, false);
        me.coins = world.balance.tutorials.start.coins;
        me.spins = world.balance.tutorials.start.spins;
        me.lastSpinTickTs = world.now;
        me.lastWin = me.shareBonus = 0;
        me.lastWinResource = me.pending = Resource::NONE;
    }
    return Inventory(world, me);
}

Json FinishTutorial(World& world, Player& me, const Json& data) {
    const std::string key = data.at("tutorialName");
    if (!Contains(world.balance.tutorials.keys, key)) Refuse(kInvalidArgument, "there is no tutorial '{}'", key);

    // Must be read before the tutorial is recorded, since that can change the answer. The rewards
    // hang on the step from inside to outside, so finishing the same tutorial again pays nothing.
    const bool wasInSandbox = me.InSandbox();
    AddOnce(me.finishedTutorials, key);
    if (wasInSandbox && !me.InSandbox()) {
        me.Receive(world.balance.tutorials.guestReward);
        PayFacebookRewardIfDue(world, me);
        ScheduleBotVisit(world, me);
    }
    return Inventory(world, me);
}

}  // namespace server
