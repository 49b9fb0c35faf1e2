/*
 * Gives access to the current parameters and maps each location to its village's row. Init must
 * run after VILLAGES_MODELS has been filled, and it takes the rows from a hook that may have
 * nothing to give yet.
 */
#include "core/state/game_params.h"

#include "core/hooks.h"
#include "core/logging/logger.h"
#include "core/state/inventory_and_parameters.h"

namespace Scripts {

GameParams& GameParams::Instance() { return InventoryAndParameters::Instance().GetGameParams(); }

void GameParams::Init() {
    const auto& getIdentifiers = CoreHooks::Get().GetVillageIdentifiers;
    const auto identifiers = getIdentifiers();
    if (!getIdentifiers) {
        Logger::Log("BuildingManager.Instance is null");
    } else if (!identifiers) {
        Logger::Log("BuildingManager.Instance.villageBuilder is null");
    } else if (identifiers->empty()) {
        Logger::Log("BuildingManager.Instance.villageBuilder.references is null");
    }

    // Growing resets the whole list to 0. A list that is long enough keeps its old rows wherever
    // no match is found below.
    if (villagesSequence.size() < VILLAGES_MODELS.size()) villagesSequence.assign(VILLAGES_MODELS.size(), 0);
    if (!identifiers) return;
    for (std::size_t location = 0; location < VILLAGES_MODELS.size(); ++location) {
        // If the model of location 2 is the identifier at index 5, villagesSequence[2] becomes 5.
        const auto row = std::ranges::find(*identifiers, VILLAGES_MODELS[location]);
        if (row != identifiers->end()) villagesSequence[location] = static_cast<int>(row - identifiers->begin());
    }
}

}  // namespace Scripts
