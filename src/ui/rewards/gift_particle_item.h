#pragma once

#include "core/prelude.h"
#include "core/records/reward.h"

namespace Scripts {

/// One reward on the screen, which then flies to its counter.
class GiftParticle_Item : public Component {
public:
    /// A copy of the reward's visual. Throws unless its row of the reward table has been loaded.
    static Ref<GiftParticle_Item> Create(const Reward& reward, const Ref<Node>& parent);

    virtual void SetupGift(const Reward& reward) = 0;
    /// Makes the apply sequence credit another amount than the one shown.
    virtual void SetCreditedCount(std::int64_t count) = 0;
    /// Plays the particles and credits the reward.
    virtual Task<> RunApplySequence() = 0;
    /// These shrink the icon and count away, and leave the particles alone.
    virtual Task<> Downscale() = 0;
    virtual void DownscaleNow() = 0;
};

}  // namespace Scripts
