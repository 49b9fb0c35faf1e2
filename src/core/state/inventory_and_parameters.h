#pragma once

#include <list>

#include "core/singleton/singleton.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"

namespace Scripts {

/// Owns the game parameters and the player's inventory. A record that has been replaced stays readable, so a flow may
/// keep a reference to either across a wait.
class InventoryAndParameters : public Singleton<InventoryAndParameters, DontDestroyOnLoad, DontSave> {
public:
    GameParams& GetGameParams() { return downloads.back(); }
    Inventory& GetInventory() { return *inventories.back(); }

    /// The referral counters are the client's own, and carry over.
    void SetGameParams(GameParams parameters);

    /// Derives the caps, referral reward and shop of the player's location; due whenever either record is reloaded.
    void InitInventoryValuesFromGameParams();

    /// Starts an empty inventory for the next login. Listeners stay behind on the old one.
    void RecreateInventory();

protected:
    void Start() override { RememberBet(); }

private:
    void RememberBet();

    std::list<GameParams> downloads{GameParams()};
    std::vector<std::shared_ptr<Inventory>> inventories{std::make_shared<Inventory>()};
};

}  // namespace Scripts
