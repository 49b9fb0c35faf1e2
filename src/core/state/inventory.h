#pragma once

#include "core/records/enums.h"
#include "core/records/players.h"
#include "core/records/single_shop.h"
#include "core/state/attentible_value.h"

namespace Scripts {

/// The last time the server told, in Unix seconds. Setting it puts Inventory::GetCurrentTime right.
class ServerTimestamp {
public:
    std::int64_t Value() const { return seconds; }
    void SetValue(std::optional<std::int64_t> serverTime);
    void ReadJson(const JsonValue& json) { SetValue(FromJson<std::optional<std::int64_t>>(json)); }

private:
    std::int64_t seconds = 0;
};

/// The player's state as the server last reported it. Replies are merged in with MergeJson.
class Inventory : public Object {
public:
    /// That of the current login.
    static Inventory& Instance();

    /// The server's time in Unix seconds; the device's own until the server has told it.
    static std::int64_t GetCurrentTime();
    /// Seconds by which the device's clock is ahead of the server's.
    static inline PerRun<std::int64_t> ServerTimeOffset;

    /// When the newest notice that the player has seen arrived.
    static int GetLastWatchedNotification();
    static void SetLastWatchedNotification(int time);

    /// Fetches the next raid target, follows its push channel and starts loading its village.
    Task<> LoadZandor();

    bool HasFinishedTutorial(std::string_view key) const;

    /// The village being built, counted from 0.
    AttentibleValue<int> Location;
    AttentibleValue<int> Spins;
    AttentibleValue<std::optional<std::string>> LastSpinTick;
    AttentibleValue<std::int64_t> LastSpinTickTs;
    AttentibleValue<std::int64_t> Coins;
    AttentibleValue<int> Shields;
    AttentibleValue<int> Stars;
    AttentibleValue<std::int64_t> LastWin;
    AttentibleValue<Resource> LastWinResource;
    AttentibleValue<std::int64_t> PetsExpElixirVolume;
    AttentibleValue<int> PetsPremiumFoodPacksCount;
    AttentibleValue<std::optional<std::string>> PetsLastDailyFeed;
    AttentibleValue<int> PetsLastDailyFeedTs;

    std::string globalId;
    std::string username;
    std::string photo;
    std::string pendingFriends;
    std::vector<int> buildingsLevels;
    std::vector<bool> buildingsBroken;
    std::string serverTime;
    ServerTimestamp serverTimeTs;
    std::optional<bool> inTutorialSandbox;
    JsonList<std::string> finishedTutorials;

    FIELDS(Location, Spins, LastSpinTick, LastSpinTickTs, Coins, Shields, Stars, LastWin, LastWinResource,
           PetsExpElixirVolume, PetsPremiumFoodPacksCount, PetsLastDailyFeed, PetsLastDailyFeedTs, globalId, username,
           photo, pendingFriends, buildingsLevels, buildingsBroken, serverTime, serverTimeTs, inTutorialSandbox,
           finishedTutorials)

    // What the game parameters say about this location.
    int spinsCap = 0;
    int shieldsCap = 0;
    RewardDataItem reffSingleReward;
    SingleShop currentShop;

    /// An index into BET_MULTIPLIERS, remembered on the device.
    AttentibleValue<int> betMultiplier;
    /// The next raid's target.
    AttentibleValue<std::shared_ptr<Zandor>> zandor;
    /// How many building upgrades the coins would pay for.
    int upgradesNum = 0;
    /// How often `Coins` has been fetched from the server.
    int coinRefreshes = 0;
    /// Fetches of `Coins` that have gone out and not been answered yet. Each will set the coins as it lands, whether
    /// the server answered it before or after a payment that arrives meanwhile.
    int coinFetchesUnderWay = 0;

    /// Counts a fetch of `Coins` as under way for as long as the guard lives.
    Guard FetchingCoins();

private:
    void OnZandorMessage(const std::string& message);
};

}  // namespace Scripts
