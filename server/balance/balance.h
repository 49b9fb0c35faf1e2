/*
 * Declares the records that balance data is read into, from single amounts up to Balance, which
 * holds them all. The describe line after each struct lists its members, and LoadBalance walks the
 * list of Balance to find and fill each one, so a member missing from that list would never be
 * loaded there. Records refer to one another by id or by position, as a bot names its pet and its
 * village. The helpers in Balance count on the checks that run before LoadBalance returns, above
 * all that there is a village with costs.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

// The shape of server/data/, whose comments explain the fields. Enumerators are spelt as they are on the wire.
namespace server {

using Coins = std::int64_t;
using Seconds = std::int64_t;

inline constexpr Seconds kDay = 86'400;
// A village must have this many rows of costs and a bot this many levels. Control::Attack accepts
// building indexes from 0 to one below it, so 0 to 4.
inline constexpr int kBuildings = 5;
inline constexpr auto kMandatoryTutorial = "MANDATORY_TUTORIAL";

// The order counts: CheckTutorials takes every outcome type from ATTACK on as a lesson, so ATTACK,
// SHIELD and RAID must stay behind the other three.
BOOST_DEFINE_ENUM_CLASS(Resource, NONE, COIN, SPIN, ATTACK, SHIELD, RAID)
BOOST_DEFINE_ENUM_CLASS(PetType, Raider, Attacker, Defender)
BOOST_DEFINE_ENUM_CLASS(EventType, simple_tokens, tokens_with_rm, tap)
BOOST_DEFINE_ENUM_CLASS(OfferPlace, startgame, focus, lowspin, changeLocation, shop)
BOOST_DEFINE_ENUM_CLASS(BadgeSide, left, right)

/// Whatever a player can be given at once.
struct Bundle {
    Coins coins = 0;
    int spins = 0;
    int petExp = 0;
    int petFood = 0;
};
BOOST_DESCRIBE_STRUCT(Bundle, (), (coins, spins, petExp, petFood))

struct Range {
    // Where event hours are compared, the upper end is exclusive: 8 to 12 and 12 to 16 do not
    // overlap.
    std::int64_t from = 0;
    std::int64_t to = 0;
};
BOOST_DESCRIBE_STRUCT(Range, (), (from, to))

struct Village {
    std::string id;
    // Balance::Scaled multiplies coins by this and divides by 100, so 100 leaves an amount as it
    // is.
    int coinPercent = 100;
    int spinsCap = 0;
    int shieldsCap = 0;
    bool askForRating = false;
    std::string giftBox = "Default";
    Bundle gift;
    // One row per building, one price per level: costs[0][0] is the first level of the first
    // building. All rows in all villages must be equally long, because TopLevel measures just the
    // first.
    std::vector<std::vector<int>> costs;
};
BOOST_DESCRIBE_STRUCT(Village, (), (id, coinPercent, spinsCap, shieldsCap, askForRating, giftBox, gift, costs))

struct Bet {
    int multiplier = 0;
    int threshold = 0;
};
BOOST_DESCRIBE_STRUCT(Bet, (), (multiplier, threshold))

struct Outcome {
    std::string id;
    int weight = 0;
    Resource type = Resource::NONE;
    std::int64_t reward = 0;
    // At most three, one for each reel.
    std::vector<std::string> symbols;
};
BOOST_DESCRIBE_STRUCT(Outcome, (), (id, weight, type, reward, symbols))

struct SlotsBalance {
    int refillSpins = 0;
    Seconds refillSeconds = 0;
    std::vector<Bet> bets;
    std::vector<std::string> fillers;
    std::vector<Outcome> outcomes;
};
BOOST_DESCRIBE_STRUCT(SlotsBalance, (), (refillSpins, refillSeconds, bets, fillers, outcomes))

struct CombatBalance {
    Coins attackReward = 0;
    Coins blockedAttackReward = 0;
    int friendTargetPercent = 0;
    int humanTargetPercent = 0;
    Range raidLoot;
    int raidMaxPercentOfPurse = 0;
    int perfectRaidPercent = 0;
    double attackShareBonus = 0;
    double raidShareBonus = 0;
    int newsKept = 0;
    std::map<std::string, std::string> texts;
};
BOOST_DESCRIBE_STRUCT(CombatBalance, (),
                      (attackReward, blockedAttackReward, friendTargetPercent, humanTargetPercent, raidLoot,
                       raidMaxPercentOfPurse, perfectRaidPercent, attackShareBonus, raidShareBonus, newsKept, texts))

struct TutorialBalance {
    std::vector<std::string> keys;
    bool newPlayersSkipTutorials = false;
    Bundle start;
    // Ids of outcomes from the slots. Their types must teach attack, shield, attack and raid in
    // that order, and start must hold at least one spin for each entry.
    std::vector<std::string> script;
    std::string afterScript;
    Bundle guestReward;
    Bundle facebookReward;
};
BOOST_DESCRIBE_STRUCT(TutorialBalance, (),
                      (keys, newPlayersSkipTutorials, start, script, afterScript, guestReward, facebookReward))

struct PetTier {
    // Must rise strictly from tier to tier, starting above zero.
    std::int64_t levelUpExpCap = 0;
    int rewardActiveExp = 0;
    int rewardFreeFoodExp = 0;
    int rewardPermiumFoodExp = 0;
    int stars = 0;
    int modificator = 0;
};
BOOST_DESCRIBE_STRUCT(PetTier, (),
                      (levelUpExpCap, rewardActiveExp, rewardFreeFoodExp, rewardPermiumFoodExp, stars, modificator))

struct PetKind {
    std::string id;
    PetType type = PetType::Raider;
    int unlockLocation = 0;
    std::vector<PetTier> tiers;
};
BOOST_DESCRIBE_STRUCT(PetKind, (), (id, type, unlockLocation, tiers))

struct PetBalance {
    Seconds dailyFoodSeconds = 0;
    Seconds premiumFoodSeconds = 0;
    std::vector<PetKind> kinds;
};
BOOST_DESCRIBE_STRUCT(PetBalance, (), (dailyFoodSeconds, premiumFoodSeconds, kinds))

struct EventTier {
    int cap = 0;
    Bundle reward;
    Bundle bonus;
};
BOOST_DESCRIBE_STRUCT(EventTier, (), (cap, reward, bonus))

struct EventReminder {
    std::string text;
    Seconds offset = 0;
    std::string point;
};
BOOST_DESCRIBE_STRUCT(EventReminder, (), (text, offset, point))

struct EventKind {
    std::string id;
    std::string name;
    EventType type = EventType::simple_tokens;
    std::string theme;
    BadgeSide side = BadgeSide::right;
    // Both ends lie within one day, and the length must stay below 24, so 1 to 24 is accepted but
    // 0 to 24 is not.
    Range hours;
    // The default, 0 to 0, is no span and means that the tiers need no bonus.
    Range maniaHours;
    std::vector<EventReminder> reminders;
    std::string token;
    int tokenPercent = 0;
    // Three yields, required unless the event is a tap event, which uses spinsPerWave and balloons
    // instead.
    std::vector<int> tokensBalance;
    std::vector<EventTier> tiers;
    int spinsPerWave = 0;
    std::vector<Bundle> balloons;

    // Splits the events into two groups. Hours may overlap between the groups but not within one.
    bool IsTap() const { return type == EventType::tap; }
};
BOOST_DESCRIBE_STRUCT(EventKind, (),
                      (id, name, type, theme, side, hours, maniaHours, reminders, token, tokenPercent, tokensBalance,
                       tiers, spinsPerWave, balloons))

struct Lot {
    std::string id;
    std::string title;
    int cents = 0;
    int coinsPrice = 0;
    Bundle reward;

    /// Empty for a lot that is free or priced in coins.
    std::string StoreId() const { return cents > 0 ? "zandor." + id : ""; }
};
BOOST_DESCRIBE_STRUCT(Lot, (), (id, title, cents, coinsPrice, reward))

struct OfferKind {
    std::string id;
    OfferPlace place = OfferPlace::startgame;
    int fromLocation = 0;
    Seconds lifeTime = 0;
    Seconds cooldown = 0;
    // With several lots this must equal their number. A single lot without a price in cents allows
    // only 1.
    int maxCount = 1;
    BadgeSide side = BadgeSide::left;
    bool badge = false;
    bool banner = false;
    bool popup = false;
    std::vector<Lot> lots;
};
BOOST_DESCRIBE_STRUCT(OfferKind, (),
                      (id, place, fromLocation, lifeTime, cooldown, maxCount, side, badge, banner, popup, lots))

struct GiftKind {
    Bundle size;
    Seconds cooldown = 0;
    int dailyLimit = 0;
};
BOOST_DESCRIBE_STRUCT(GiftKind, (), (size, cooldown, dailyLimit))

struct ReferralTier {
    int count = 0;
    Coins coins = 0;
    int spins = 0;
};
BOOST_DESCRIBE_STRUCT(ReferralTier, (), (count, coins, spins))

struct TestAccount {
    std::string id;
    std::string name;
    std::string photo;
};
BOOST_DESCRIBE_STRUCT(TestAccount, (), (id, name, photo))

struct SocialBalance {
    std::vector<std::string> avatars;
    std::string fallbackAvatar;
    std::vector<TestAccount> accounts;
    // Keyed by gift type. CheckSocial accepts exactly the keys "spin" and "coin".
    std::map<std::string, GiftKind> gifts;
    Bundle dailyGift;
    std::vector<Bundle> returnGifts;
    // One entry for each village, so its length must follow the village list.
    std::vector<int> referralSpins;
    int referralLimit = 0;
    std::vector<ReferralTier> referralTiers;
};
BOOST_DESCRIBE_STRUCT(SocialBalance, (),
                      (avatars, fallbackAvatar, accounts, gifts, dailyGift, returnGifts, referralSpins, referralLimit,
                       referralTiers))

struct Bot {
    std::string id;
    std::string name;
    std::string photo;
    int location = 0;
    // One level per building, from 1 to TopLevel, with at least one below the top so that the
    // village is not complete.
    std::vector<int> levels;
    int shields = 0;
    bool isFriend = false;
    // The id of a pet kind, or empty for a bot without one.
    std::string pet;
};
BOOST_DESCRIBE_STRUCT(Bot, (), (id, name, photo, location, levels, shields, isFriend, pet))

struct BotBalance {
    Range visitSeconds;
    Seconds awaySeconds = 0;
    int raidPercent = 0;
    int stolenPercent = 0;
    int giftPercent = 0;
    Seconds repairSeconds = 0;
    std::vector<Bot> players;
};
BOOST_DESCRIBE_STRUCT(BotBalance, (),
                      (visitSeconds, awaySeconds, raidPercent, stolenPercent, giftPercent, repairSeconds, players))

/// One member per file of the data folder.
struct Balance {
    std::vector<Village> villages;
    SlotsBalance slots;
    CombatBalance combat;
    TutorialBalance tutorials;
    PetBalance pets;
    std::vector<EventKind> events;
    std::vector<Lot> shop;
    std::vector<OfferKind> offers;
    SocialBalance social;
    BotBalance bots;

    /// What an amount written for the first village is worth at the location.
    Coins Scaled(Coins coins, int location) const { return coins * villages.at(location).coinPercent / 100; }
    // Only the coins depend on the location. At 150 percent, a bundle of 1000 coins and 10 spins
    // becomes 1500 coins and still 10 spins. The division drops fractions, so 15 coins become 22,
    // and a location outside the village list makes at() throw.
    Bundle Scaled(Bundle bundle, int location) const {
        bundle.coins = Scaled(bundle.coins, location);
        return bundle;
    }

    int Locations() const { return int(villages.size()); }
    // Reads the first row of the first village, so it must not be called before there is a village
    // with a building. CheckVillages tests for both before its own first call.
    int TopLevel() const { return int(villages.front().costs.front().size()); }
    /// The shop's lots, then the offers'.
    std::vector<const Lot*> AllLots() const;
};
BOOST_DESCRIBE_STRUCT(Balance, (), (villages, slots, combat, tutorials, pets, events, shop, offers, social, bots))

/// Throws, naming the file and what is wrong with it, unless the game can be played with this balance.
Balance LoadBalance(const std::filesystem::path& folder);

}  // namespace server
