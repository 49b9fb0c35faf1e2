/*
 * Turns the balance into the one large JSON object that the game reads its settings from.
 * GetGameParams lets a helper per topic write its own keys into a shared object, so the helpers
 * can run in any order. ColumnOf and PerLocation do the reshaping: the first turns a list of
 * records into a list of one value each, the second works out a value for each location. The
 * result depends on the balance and the server's origin, not on the player who asks.
 */
#include "server/rules/game_params.h"

#include "server/rules/views.h"
#include "server/support/record.h"

namespace server {
namespace {

// std::invoke accepts a member pointer as well as a lambda, so a column may be a plain field such
// as &Village::id or a computed value.
template <class Rows, class Column>
Json ColumnOf(const Rows& rows, Column column) {
    auto values = Json::array();
    for (const auto& row : rows) values.push_back(std::invoke(column, row));
    return values;
}

// The position in the array is the location, so entries run from 0 without gaps.
template <class Entry>
Json PerLocation(const Balance& balance, Entry entry) {
    auto values = Json::array();
    for (int location = 0; location < balance.Locations(); ++location) values.push_back(entry(location));
    return values;
}

/// The bundle's rewards, each with its count at every location.
Json RewardsByLocation(const Balance& balance, const Bundle& bundle) {
    // The unscaled bundle settles which rewards there are and in what order. Each location's count
    // is then read at the same position, so scaling must not add, drop or reorder entries; at()
    // throws if the scaled list is shorter.
    auto rewards = RewardList(bundle);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        rewards[i]["items"] = PerLocation(balance, [&](int location) -> Json {
            return {{"value", RewardList(balance.Scaled(bundle, location)).at(i).at("count")},
                    {"startLevel", location}};
        });
    }
    return rewards;
}

void AddVillageParams(const Balance& balance, Json& params) {
    params["VILLAGES_MODELS"] = ColumnOf(balance.villages, &Village::id);
    params["VILLAGES_COSTS"] = ColumnOf(balance.villages, &Village::costs);
    params["SHIELDS_CAPS"] = ColumnOf(balance.villages, &Village::shieldsCap);
    params["SPINS_CAPS"] = ColumnOf(balance.villages, &Village::spinsCap);
    // Set up front so that the key is sent as an empty array when no village asks for a rating.
    params["RATE_US_LOCATIONS"] = Json::array();
    for (int location = 0; location < balance.Locations(); ++location) {
        if (balance.villages[location].askForRating) params["RATE_US_LOCATIONS"].push_back(location);
    }
    for (const auto& pet : balance.pets.kinds) params["PETS_PARAMS"][pet.id] = ToJson(pet.tiers);
}

void AddSlotParams(const Balance& balance, Json& params) {
    params["COUNT_TO_ADD_SPIN"] = balance.slots.refillSpins;
    params["TIME_TO_ADD_SPIN"] = balance.slots.refillSeconds;
    params["BET_MULTIPLIERS"] = ColumnOf(balance.slots.bets, &Bet::multiplier);
    params["BET_MULTIPLIERS_THRESHOLDS"] = ColumnOf(balance.slots.bets, &Bet::threshold);
    params["GIFTS_FOR_SHARE_RAID_MULTIPLIER"] = balance.combat.raidShareBonus;
    params["GIFTS_FOR_SHARE_ATTACK_MULTIPLIER"] = balance.combat.attackShareBonus;
    params["NOTIFICATIONS_TEXTS_TEMPLATES"] = balance.combat.texts;
}

void AddTutorialParams(const TutorialBalance& tutorials, Json& params) {
    params["SANDBOX_SPINS_COUNT"] = tutorials.script.size();
    params["TUTORIALS_LIST"] = tutorials.keys;
    params["TUTORIALS_GUEST_REWARDS"] = ToJson(tutorials.guestReward);
    params["TUTORIALS_FACEBOOK_REWARDS"] = ToJson(tutorials.facebookReward);
}

void AddShopParams(const Balance& balance, Json& params) {
    // Takes a pointer to one Bundle field and gives, for each location, a map from lot id to the
    // scaled amount. A lot is listed only if its unscaled amount is above zero: one with 1000
    // coins and no spins appears under COINS and is absent from SPINS.
    const auto amounts = [&](auto field) {
        return PerLocation(balance, [&](int location) {
            auto byItem = Json::object();
            for (const auto& lot : balance.shop) {
                if (lot.reward.*field > 0) byItem[lot.id] = balance.Scaled(lot.reward, location).*field;
            }
            return byItem;
        });
    };
    params["SHOP_BALANCE"] = {{"COINS", amounts(&Bundle::coins)},
                              {"SPINS", amounts(&Bundle::spins)},
                              {"PET_EXP", amounts(&Bundle::petExp)},
                              {"PET_FOOD_PACKS", amounts(&Bundle::petFood)}};
    for (const auto* lot : balance.AllLots()) {
        // Lots without a price in cents get no store entry. Both platforms share one store id.
        if (lot->cents > 0) params["SHOP_ITEMS_MAP"][lot->id] = {{"android", lot->StoreId()}, {"ios", lot->StoreId()}};
    }
    // The game parses this map and never reads it.
    params["SHOP_RESOURCES"] = Json::object();
}

void AddSocialParams(const World& world, Json& params) {
    const auto& balance = world.balance;
    const auto& social = balance.social;
    params["USERS_PHOTOS"] =
        ColumnOf(social.avatars, [&](const auto& avatar) { return PictureUrl(world.origin, avatar); });
    params["BROKEN_PHOTO"] = PictureUrl(world.origin, social.fallbackAvatar);
    // Each plain number of spins is wrapped in a Bundle, so it goes out in the same shape as other
    // rewards.
    params["REFERRALS_SINGLE_REWARDS"] =
        ColumnOf(social.referralSpins, [](int spins) { return ToJson(Bundle{.spins = spins}); });
    params["REFERRALS_REWARDS"] = ToJson(social.referralTiers);
    params["INVITE_REWARD_LIMIT"] = social.referralLimit;
    for (const auto& [type, gift] : social.gifts) params["GIFTS_LIMITS_TO_COLLECT"][type] = gift.dailyLimit;
    params["GIFTS_AFTER_RETURN_BACK"] = PerLocation(balance, [&](int location) -> Json {
        // Coins are scaled to the location, while the spins beside them are the same at every
        // location.
        const auto coins = [&](const Bundle& gift) { return balance.Scaled(gift.coins, location); };
        return {{"coins", ColumnOf(social.returnGifts, coins)},
                {"spins", ColumnOf(social.returnGifts, &Bundle::spins)}};
    });
}

Json EventParams(const Balance& balance, const EventKind& event) {
    // The member pointer selects the reward or the bonus of each tier, so both lists share their
    // caps and their order.
    const auto tiers = [&](Bundle EventTier::* rewards) {
        return ColumnOf(event.tiers, [&](const EventTier& tier) -> Json {
            return {{"cap", tier.cap}, {"rewards", RewardsByLocation(balance, tier.*rewards)}};
        });
    };
    const auto notification = [](const EventReminder& reminder) -> Json {
        return {{"template", reminder.text}, {"offset", reminder.offset}, {"point", reminder.point}};
    };
    // BONUS_TIERS is present for every event, but it is filled only for the tokens_with_rm type;
    // the others send an empty array.
    return {{"TOKEN", event.token},
            {"TIERS", tiers(&EventTier::reward)},
            {"BONUS_TIERS", event.type == EventType::tokens_with_rm ? tiers(&EventTier::bonus) : Json::array()},
            {"TOKENS_BALANCE", event.tokensBalance},
            {"NOTIFICATIONS", ColumnOf(event.reminders, notification)}};
}

}  // namespace

Json GetGameParams(World& world, Player&, const Json&) {
    // Created before the loop so that the key exists even when the balance has no events.
    Json params = {{"GAME_EVENTS_PARAMS", Json::object()}};
    for (const auto& event : world.balance.events)
        params["GAME_EVENTS_PARAMS"][event.id] = EventParams(world.balance, event);
    AddVillageParams(world.balance, params);
    AddSlotParams(world.balance, params);
    AddTutorialParams(world.balance.tutorials, params);
    AddShopParams(world.balance, params);
    AddSocialParams(world, params);
    return params;
}

}  // namespace server
