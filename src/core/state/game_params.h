#pragma once

#include <optional>

#include "core/records/game_event_params.h"
#include "core/records/pet_tier.h"
#include "core/records/referrals.h"
#include "core/records/return_back_gifts.h"
#include "core/records/single_shop.h"

namespace Scripts {

/// The prices of one village: a row per building, and in column k the price of going up from level k.
using VillageCosts = std::vector<std::vector<int>>;

/// How the server tunes the game. Lists of caps, models, costs and single rewards have an entry per location.
struct GameParams {
    /// The latest download.
    static GameParams& Instance();

    /// Fills `villagesSequence` from the village table.
    void Init();

    /// Addresses of the avatars that a new player chooses from.
    std::vector<std::string> USERS_PHOTOS;
    std::vector<int> SHIELDS_CAPS;
    std::vector<std::string> VILLAGES_MODELS;
    std::vector<VillageCosts> VILLAGES_COSTS;
    int COUNT_TO_ADD_SPIN = 0;
    /// In seconds.
    int TIME_TO_ADD_SPIN = 0;
    std::vector<int> SPINS_CAPS;
    int SANDBOX_SPINS_COUNT = 0;
    std::vector<int> BET_MULTIPLIERS;
    /// The spins a player must hold to choose each bet.
    std::vector<int> BET_MULTIPLIERS_THRESHOLDS;
    std::vector<std::string> TUTORIALS_LIST;
    RewardDataItem TUTORIALS_GUEST_REWARDS;
    RewardDataItem TUTORIALS_FACEBOOK_REWARDS;
    OrderedMap<ShopProducts> SHOP_ITEMS_MAP;
    std::optional<ShopBalance> SHOP_BALANCE;
    std::map<std::string, std::vector<ResourcesBalance>> SHOP_RESOURCES;
    std::vector<RewardDataItem> REFERRALS_SINGLE_REWARDS;
    std::vector<FriendRewardItem> REFERRALS_REWARDS;
    std::map<std::string, std::string> NOTIFICATIONS_TEXTS_TEMPLATES;
    std::map<std::string, std::int64_t> GIFTS_LIMITS_TO_COLLECT;
    /// Address of the picture shown for a player whose own cannot be loaded.
    std::string BROKEN_PHOTO;
    std::vector<ReturnBackGiftsData> GIFTS_AFTER_RETURN_BACK;
    int INVITE_REWARD_LIMIT = 250;
    std::map<std::string, GameEventParams> GAME_EVENTS_PARAMS;
    /// By pet id, a tier per level.
    std::map<std::string, std::vector<PetTier>> PETS_PARAMS;
    std::vector<int> RATE_US_LOCATIONS;
    float GIFTS_FOR_SHARE_RAID_MULTIPLIER = 0;
    float GIFTS_FOR_SHARE_ATTACK_MULTIPLIER = 0;

    /// Kept by the client: each location's row in the village table.
    std::vector<int> villagesSequence;
    /// Kept by the client, once the referrals have been refreshed.
    std::optional<ReferralsInfo> referralsInfo;

    FIELDS(USERS_PHOTOS, SHIELDS_CAPS, VILLAGES_MODELS, VILLAGES_COSTS, COUNT_TO_ADD_SPIN, TIME_TO_ADD_SPIN, SPINS_CAPS,
           SANDBOX_SPINS_COUNT, BET_MULTIPLIERS, BET_MULTIPLIERS_THRESHOLDS, TUTORIALS_LIST, TUTORIALS_GUEST_REWARDS,
           TUTORIALS_FACEBOOK_REWARDS, SHOP_ITEMS_MAP, SHOP_BALANCE, SHOP_RESOURCES, REFERRALS_SINGLE_REWARDS,
           REFERRALS_REWARDS, NOTIFICATIONS_TEXTS_TEMPLATES, GIFTS_LIMITS_TO_COLLECT, BROKEN_PHOTO,
           GIFTS_AFTER_RETURN_BACK, INVITE_REWARD_LIMIT, villagesSequence, referralsInfo, GAME_EVENTS_PARAMS,
           PETS_PARAMS, RATE_US_LOCATIONS, GIFTS_FOR_SHARE_RAID_MULTIPLIER, GIFTS_FOR_SHARE_ATTACK_MULTIPLIER)
};

}  // namespace Scripts
