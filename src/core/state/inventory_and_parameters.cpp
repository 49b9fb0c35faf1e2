/*
 * Keeps parameters and inventories as growing lists whose last element is the current one, so a
 * replacement is appended and older records stay where they are. Values that depend on both
 * records are derived in a step of their own.
 */
#include "core/state/inventory_and_parameters.h"

#include "core/records/per_location.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(InventoryAndParameters);

void InventoryAndParameters::SetGameParams(GameParams parameters) {
    // Must come before the append, after which GetGameParams returns the new record.
    if (!parameters.referralsInfo) parameters.referralsInfo = GetGameParams().referralsInfo;
    downloads.emplace_back(std::move(parameters)).Init();
}

void InventoryAndParameters::InitInventoryValuesFromGameParams() {
    const auto& parameters = GetGameParams();
    auto& inventory = GetInventory();
    const int location = inventory.Location;
    if (location == -1) return;

    const auto derive = [location](auto& value, const auto& perLocation) {
        // A location without an entry keeps the value it had.
        if (const auto* entry = EntryForLocation(perLocation, location)) value = *entry;
    };
    derive(inventory.spinsCap, parameters.SPINS_CAPS);
    derive(inventory.shieldsCap, parameters.SHIELDS_CAPS);
    derive(inventory.reffSingleReward, parameters.REFERRALS_SINGLE_REWARDS);
    if (parameters.SHOP_BALANCE && !parameters.SHOP_ITEMS_MAP.empty()) {
        inventory.currentShop = SingleShop(parameters.SHOP_ITEMS_MAP, *parameters.SHOP_BALANCE, location);
    }
}

void InventoryAndParameters::RecreateInventory() {
    GetInventory().Expire();
    inventories.push_back(std::make_shared<Inventory>());
    RememberBet();
}

void InventoryAndParameters::RememberBet() {
    static constexpr std::string_view kBetKey = "BET";
    auto& bet = GetInventory().betMultiplier;
    // Restored before the listener is added, so that reading the preference does not write it
    // back.
    bet.SetValue(platform::Current().preferences->GetInt(kBetKey));
    bet.OnChange.Add(GetInventory(), [](int index) { platform::Current().preferences->SetInt(kBetKey, index); });
}

}  // namespace Scripts
