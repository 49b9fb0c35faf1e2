#pragma once

#include <memory>

#include "backend/inventory/inventory_flags.h"
#include "engine/tasks/task.h"

namespace Scripts {

class Inventory;

/// Fetches some inventory values at once, and applies them when its holder chooses. Copies share the fetch, and each
/// applies by its own flags.
struct InventoryUpdateTask {
    InventoryFlags flags{};
    /// Yields a record of its own, after the applies that were asked for earlier have run.
    engine::Task<std::shared_ptr<Inventory>> updateTask;

    /// Fetches and applies nothing.
    InventoryUpdateTask() = default;
    InventoryUpdateTask(InventoryFlags flags, bool applyToInventory, bool applyToVisual);

    static engine::Task<std::shared_ptr<Inventory>> Update(InventoryFlags flags, bool applyToInventory,
                                                           bool applyToVisual);

    /// Waits for the fetch, then writes the values into the player's inventory.
    engine::Task<> ApplyToInventory() const;
    /// Waits for the fetch, then shows the values. Coins, shields, stars and buildings are only shown, not stored.
    engine::Task<> ApplyToVisual() const;

    /// Fetches are numbered as they start. Neither apply touches a value that a later fetch has applied already.
    int serial = 0;

    /// For a fetch of the whole inventory, which is numbered like the others.
    static int NextSerial();
    /// Takes every value over for such a fetch. False, and takes none, when a later fetch has stored one already.
    static bool ClaimAllValues(int serial);
    /// The same for a reply that holds only these values.
    static bool ClaimValues(int serial, InventoryFlags flags);
    /// For a reply that brings these values itself: the fetches under way no longer touch them.
    static void Supersede(InventoryFlags flags);
    /// For values shown straight from the inventory: no show of a fetch older than what it holds touches them.
    static void ShownAsStored(InventoryFlags flags);
};

}  // namespace Scripts
