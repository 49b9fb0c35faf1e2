/*
 * Looks prices up by the player's location, then building, then level; a building or level outside
 * its list throws.
 */
#include "village/model/village_prices.h"

#include "core/state/game_params.h"
#include "core/state/inventory.h"

namespace Scripts::VillagePrices {
namespace {

const VillageCosts& CostsHere() { return GameParams::Instance().VILLAGES_COSTS.at(Inventory::Instance().Location); }

}  // namespace

const std::vector<int>& OfBuilding(int building) { return CostsHere().at(building); }

int ToPay(int building, int level, bool isBroken) {
    const int price = OfBuilding(building).at(level);
    // Integer division drops the remainder: a price of 25 becomes 12 for a repair.
    return isBroken ? price / 2 : price;
}

int BuildingCount() { return static_cast<int>(CostsHere().size()); }

}  // namespace Scripts::VillagePrices
