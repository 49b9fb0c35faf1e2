#pragma once

#include "backend/inventory/inventory_update_task.h"
#include "engine/graphics/camera.h"
#include "ui/popups/popup.h"

namespace Scripts {

class ItemPointer;

/// A popup that can send a line of coins from the middle of the screen to the coin counter.
class CoinLinePopup : public Popup {
public:
    /// Its "Coins_Line" emits along z, and a particle of lifetime 1 gets as far as "EndPoint".
    Ref<ItemPointer> coinsParticle;
    float coinParticleDistance = 0;
    LayerMask coinsParticleLayer;
    float coinsAddDelay = 0.5f;
    FIELDS_AFTER(Popup, coinsParticle, coinParticleDistance, coinsParticleLayer, coinsAddDelay)

    /// After the delay the counter starts for the fetched coins, unless a later fetch has shown its own by then. The
    /// effect goes on when the popup hides.
    Task<> PlayCoinsFX(InventoryUpdateTask fetch, float coinsApplyDelay);
};

}  // namespace Scripts
