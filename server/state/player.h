#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/balance/balance.h"

// What is stored about a player. The field names are the stored keys; a key that is absent keeps its default.
namespace server {

struct Pet {
    bool isUnlocked = false;
    int level = 0;
    std::int64_t exp = 0;
    Seconds wellFedTime = 0;
};
BOOST_DESCRIBE_STRUCT(Pet, (), (isUnlocked, level, exp, wellFedTime))

struct RaidTarget {
    /// Empty once raided.
    std::string globalId;
    Coins maxReward = 0;
};
BOOST_DESCRIBE_STRUCT(RaidTarget, (), (globalId, maxReward))

struct AttackResult {
    Coins reward = 0;
    bool hasShields = false;
};
BOOST_DESCRIBE_STRUCT(AttackResult, (), (reward, hasShields))

struct RaidResult {
    std::vector<Coins> rewards;
    Coins maxReward = 0;
    Coins possibleReward = 0;
};
BOOST_DESCRIBE_STRUCT(RaidResult, (), (rewards, maxReward, possibleReward))

BOOST_DEFINE_ENUM_CLASS(NewsKind, attacked_success, attacked_fail, raided)

struct NewsItem {
    NewsKind kind = NewsKind::attacked_success;
    std::string author;
    Seconds timestamp = 0;
    Coins stolen = 0;
};
BOOST_DESCRIBE_STRUCT(NewsItem, (), (kind, author, timestamp, stolen))

struct EventProgress {
    /// The run that this progress belongs to.
    Seconds startDateTs = 0;
    int tokensCount = 0;
    int currentTier = -1;
    int currentTierLocation = 0;
    Seconds lastPaidTs = 0;
    int progressVersion = 0;
    int progressIndex = -1;
    int spinsSinceWave = 0;
};
BOOST_DESCRIBE_STRUCT(EventProgress, (),
                      (startDateTs, tokensCount, currentTier, currentTierLocation, lastPaidTs, progressVersion,
                       progressIndex, spinsSinceWave))

struct OfferProgress {
    Seconds endTs = 0;
    int curCount = 0;
    /// Where it started, so that it grants the amounts it showed.
    int location = 0;
};
BOOST_DESCRIBE_STRUCT(OfferProgress, (), (endTs, curCount, location))

/// The gifts of one type, by friend.
struct GiftBox {
    std::vector<std::string> waiting;
    /// Collected from, and not yet sent to in return.
    std::vector<std::string> owed;
    std::map<std::string, Seconds> sentTs;
    std::int64_t day = 0;
    int collectedThatDay = 0;
};
BOOST_DESCRIBE_STRUCT(GiftBox, (), (waiting, owed, sentTs, day, collectedThatDay))

struct Player {
    std::string globalId;
    bool isBot = false;
    std::string username;
    /// An avatar's name, never an address.
    std::string photo;
    std::string facebookId;
    bool facebookRewardPaid = false;
    bool hasAppleId = false;

    Coins coins = 0;
    int spins = 0;
    int shields = 0;
    int stars = 0;
    Seconds lastSpinTickTs = 0;
    std::int64_t lastWin = 0;
    Resource lastWinResource = Resource::NONE;

    int location = 0;
    std::vector<int> buildingsLevels = std::vector<int>(kBuildings);
    std::vector<bool> buildingsBroken = std::vector<bool>(kBuildings);

    std::vector<std::string> finishedTutorials;
    int sandboxSpins = 0;
    int sandboxAttacks = 0;

    /// An attack or raid that the last spin won, and the bet it was won with.
    Resource pending = Resource::NONE;
    int pendingMultiplier = 1;
    RaidTarget raidTarget;
    /// Whom the latest nextZandorForAttack since the last spin offered: the stranger that this attack may strike.
    std::string offeredTarget;
    /// Kept until the next spin, to answer a request whose reply was lost.
    std::optional<AttackResult> lastAttack;
    std::optional<RaidResult> lastRaid;
    Coins shareBonus = 0;
    /// Newest first.
    std::vector<NewsItem> news;

    std::map<std::string, Pet> pets;
    std::string activePetId;
    std::int64_t petsExpElixirVolume = 0;
    int petsPremiumFoodPacksCount = 0;
    Seconds petsLastDailyFeedTs = 0;

    std::map<std::string, EventProgress> events;
    std::map<std::string, OfferProgress> offers;

    /// Made through invites; friends from the social network are not stored.
    std::vector<std::string> friends;
    std::map<std::string, GiftBox> gifts;
    std::string invitedBy;
    std::vector<std::string> referrals;
    int referralsShown = 0;
    Seconds nextDailyGiftTs = 0;
    /// Which returning-player gift is waiting, or -1.
    int returnDay = -1;

    Seconds lastSeenTs = 0;
    Seconds lastHitTs = 0;
    Seconds nextBotVisitTs = 0;

    bool InSandbox() const;
    int BuildingsStanding() const;
    void Receive(const Bundle& bundle);
};
BOOST_DESCRIBE_STRUCT(Player, (),
                      (globalId, isBot, username, photo, facebookId, facebookRewardPaid, hasAppleId, coins, spins,
                       shields, stars, lastSpinTickTs, lastWin, lastWinResource, location, buildingsLevels,
                       buildingsBroken, finishedTutorials, sandboxSpins, sandboxAttacks, pending, pendingMultiplier,
                       raidTarget, offeredTarget, lastAttack, lastRaid, shareBonus, news, pets, activePetId,
                       petsExpElixirVolume, petsPremiumFoodPacksCount, petsLastDailyFeedTs, events, offers, friends,
                       gifts, invitedBy, referrals, referralsShown, nextDailyGiftTs, returnDay, lastSeenTs, lastHitTs,
                       nextBotVisitTs))

std::string Serialise(const Player& player);
Player Deserialise(const std::string& state);

/// The JSON text at a dotted path. Throws when there is nothing there.
std::string ValueAt(const Player& player, const std::string& path);
/// Throws, leaving the player as it was, unless the result is a state that the rules can work with.
void SetValueAt(Player& player, const std::string& path, const std::string& json, const Balance& balance);

}  // namespace server
