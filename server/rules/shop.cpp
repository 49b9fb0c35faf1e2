/*
 * Sells shop items and runs timed offers. PrepareShopSpecialOffers starts runs that are due and
 * lists those still live; each run keeps its end time, its progress and the village it began in.
 * ShopPurchase looks for the item in the plain shop first, then among the offers' lots. Lots with
 * a price in cents need a receipt, which pays out once, and the rest cost coins. The lots of a
 * cascade are steps, and curCount says which one is next.
 */
#include "server/rules/shop.h"

#include "server/rules/receipts.h"
#include "server/rules/views.h"
#include "server/support/lookup.h"
#include "server/support/record.h"
#include "server/support/refusal.h"

namespace server {
namespace {

bool IsCascade(const OfferKind& offer) { return offer.lots.size() > 1; }

// An offer is due if it has never run, once its cooldown has passed since the last end, or, for
// changeLocation offers, as soon as the player is in another village. With an end at 1000 and a
// cooldown of 500, that is from 1500 on.
bool IsDue(const World& world, const Player& me, const OfferKind& offer) {
    if (world.staging.quiet || me.location < offer.fromLocation) return false;
    const auto last = me.offers.find(offer.id);
    return last == me.offers.end() || world.now >= last->second.endTs + offer.cooldown ||
           (offer.place == OfferPlace::changeLocation && last->second.location != me.location);
}

Json LotView(const Balance& balance, const Lot& lot, int location) {
    return {{"shopItemId", lot.id},
            {"androidId", lot.StoreId()},
            {"iosId", lot.StoreId()},
            {"coinsPrice", balance.Scaled(lot.coinsPrice, location)},
            {"rewards", RewardList(balance.Scaled(lot.reward, location))}};
}

Json OfferView(const World& world, const OfferKind& offer, const OfferProgress& progress, OfferPlace place) {
    // A cascade's popup needs all its slots filled, so near the end the next run's first steps follow.
    auto lots = Json::array();
    // The lots start at the current step and wrap around: with 5 lots and curCount 3 the order is
    // 3, 4, 0, 1, 2.
    for (std::size_t i = 0; i < offer.lots.size(); ++i) {
        lots.push_back(
            LotView(world.balance, offer.lots[(progress.curCount + i) % offer.lots.size()], progress.location));
    }
    // The popup flag is set just for the offer's own place, although a live run is listed at other
    // places too.
    return {{"id", offer.id},
            {"type", IsCascade(offer) ? "cascade" : "single"},
            {"shopLots", lots},
            {"uiTheme", offer.id},
            {"uiBadgeSide", ToJson(offer.side)},
            {"uiThemeParams", Json::object()},
            {"uiShowBadge", offer.badge},
            {"uiShowInShopTop", offer.banner},
            {"uiShowPopup", offer.popup && offer.place == place},
            {"curCount", progress.curCount},
            {"maxCount", offer.maxCount},
            {"lifeTime", progress.endTs - world.now}};
}

/// False when the receipt has been honoured before.
bool Redeem(World& world, const Player& me, const Lot& lot, const std::string& receipt) {
    const auto order = CheckReceipt(world, receipt);
    // The product is compared before the order is redeemed, so a receipt sent for the wrong lot is
    // refused without being used up.
    if (!order || order->productId != lot.StoreId()) Refuse("INVALID_RECEIPT", "that is no receipt for {}", lot.id);
    return world.database.RedeemOrder(order->id, me.globalId);
}

/// Money has changed hands, so it is honoured whatever has become of the offer.
void BuyPaidOfferLot(World& world, Player& me, const OfferKind& offer, const Lot& lot, const std::string& receipt) {
    if (!Redeem(world, me, lot, receipt)) return;
    const auto run = me.offers.find(offer.id);
    // Scaled to the village where the run began, so the reward matches what was shown even if the
    // player has moved on. Without a run, the current village decides.
    me.Receive(world.balance.Scaled(lot.reward, run == me.offers.end() ? me.location : run->second.location));
    if (run == me.offers.end()) return;
    auto& count = run->second.curCount;
    // The pointer difference is the lot's index. A cascade moves on only when its current step was
    // bought, while a single offer counts each purchase.
    if (!IsCascade(offer) || &lot - offer.lots.data() == count) ++count;
}

/// The popup stays buyable after the countdown, so the end of the run is not held against the player.
void BuyUnpaidOfferLot(const World& world, Player& me, const OfferKind& offer, const Lot& lot) {
    const auto run = me.offers.find(offer.id);
    const auto step = &lot - offer.lots.data();
    // Steps must be bought in order, so one beyond the current step is refused.
    if (run == me.offers.end() || step > run->second.curCount) Refuse(kNotAllowed, "{} is not on offer", lot.id);
    // A step already passed returns quietly, so a repeated request neither charges nor pays a
    // second time.
    if (const bool isRepeat = step < run->second.curCount; isRepeat) return;

    const auto price = world.balance.Scaled(lot.coinsPrice, run->second.location);
    // Checked before anything changes, so a refusal leaves coins and progress as they were.
    if (me.coins < price) Refuse("NOT_ENOUGH_COINS", "this costs {} coins", price);
    me.coins -= price;
    me.Receive(world.balance.Scaled(lot.reward, run->second.location));
    ++run->second.curCount;
}

void Buy(World& world, Player& me, const std::string& itemId, const std::string& receipt) {
    // A plain shop item is scaled to the player's current village, and a receipt already honoured
    // adds nothing but still counts as handled.
    if (const auto* lot = FindById(world.balance.shop, itemId)) {
        if (Redeem(world, me, *lot, receipt)) me.Receive(world.balance.Scaled(lot->reward, me.location));
        return;
    }
    for (const auto& offer : world.balance.offers) {
        const auto* lot = FindById(offer.lots, itemId);
        if (!lot) continue;
        // The first offer containing the lot decides, so a lot id shared by two offers would reach
        // just the earlier one.
        return lot->cents > 0 ? BuyPaidOfferLot(world, me, offer, *lot, receipt)
                              : BuyUnpaidOfferLot(world, me, offer, *lot);
    }
    Refuse(kInvalidArgument, "there is no shop item '{}'", itemId);
}

}  // namespace

Json PrepareShopSpecialOffers(World& world, Player& me, const Json& data) {
    const std::string placeName = data.at("offerPlace");
    OfferPlace place{};
    if (!boost::describe::enum_from_string(placeName.c_str(), place)) {
        Refuse(kInvalidArgument, "there is no offer place '{}'", placeName);
    }
    auto offers = Json::array();
    // Sandbox players get an empty list, and no run is started for them.
    if (me.InSandbox()) return offers;
    for (const auto& offer : world.balance.offers) {
        // A run starts only at the offer's own place. Starting one replaces the old record, so
        // progress does not carry over from the last run.
        if (offer.place == place && IsDue(world, me, offer)) {
            me.offers[offer.id] = {.endTs = world.now + offer.lifeTime, .location = me.location};
        }
        const auto run = me.offers.find(offer.id);
        // A run drops out of the list when its time ends or when it has been bought maxCount
        // times.
        if (run != me.offers.end() && world.now < run->second.endTs && run->second.curCount < offer.maxCount) {
            offers.push_back(OfferView(world, offer, run->second, place));
        }
    }
    return offers;
}

Json ShopPurchase(World& world, Player& me, const Json& data) {
    Buy(world, me, data.at("shopItemId"), data.at("token"));
    return Inventory(world, me);
}

}  // namespace server
