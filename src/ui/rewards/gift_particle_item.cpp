/*
 * Finds the visual that the reward settings hold for a reward and instantiates it under the
 * parent; it does not wait for one that is still unloaded.
 */
#include "ui/rewards/gift_particle_item.h"

#include "core/tables/rewards_settings.h"

namespace Scripts {

Ref<GiftParticle_Item> GiftParticle_Item::Create(const Reward& reward, const Ref<Node>& parent) {
    const auto visual = RewardsSettings::Instance().VisualOf(reward).GetValue();
    if (!visual) throw std::logic_error(fmt::format("The visual of \"{}\" is not loaded", reward.TypeForTable()));
    return Instantiate(visual->Get<GiftParticle_Item>(), parent);
}

}  // namespace Scripts
