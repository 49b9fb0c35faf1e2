#pragma once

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

    /// The counter starts for `coinsTo` after the delay. The effect goes on when the popup hides.
    Task<> PlayCoinsFX(std::int64_t coinsTo, float coinsApplyDelay);
};

}  // namespace Scripts
