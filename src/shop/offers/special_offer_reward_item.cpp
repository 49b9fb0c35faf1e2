/*
 * Turns a reward into a row with an icon and a count, and rebuilds a whole list of such rows. The
 * type is matched by a part of its name, in any letter case.
 */
#include "shop/offers/special_offer_reward_item.h"

#include <boost/algorithm/string/predicate.hpp>

#include "core/format/int_extension.h"
#include "core/logging/logger.h"

namespace Scripts {

REGISTER_CLASS(SpecialOfferRewardItem);

void SpecialOfferRewardItem::Init(const Reward& reward) const {
    // Starts with all four labels hidden, so that only the one chosen below can appear.
    for (const auto& text : {coinsTextField, spinsTextField, petExpTextField, petFoodTextField}) {
        text->node->SetActive(false);
        text->SetText(std::to_string(reward.count));
    }
    const auto show = [this](const Sprite& icon, const Ref<Label>& text, bool hasCount) {
        image->sprite = icon;
        image->SetNativeSize();
        text->node->SetActive(hasCount);
    };
    // The first match wins, so the order matters: a type containing both "coin" and "exp" counts
    // as coins. A single coin or spin shows its icon without a number, while food and exp show
    // even a 1.
    if (boost::icontains(reward.type, "coin")) {
        coinsTextField->SetText(IntExtension::CutCountFormat(reward.count));
        show(coinsSprite, coinsTextField, reward.count > 1);
    } else if (boost::icontains(reward.type, "spin")) {
        show(spinsSprite, spinsTextField, reward.count > 1);
    } else if (boost::icontains(reward.type, "food")) {
        show(petFoodSprite, petFoodTextField, true);
    } else if (boost::icontains(reward.type, "exp")) {
        show(petExpSprite, petExpTextField, true);
    } else {
        node->SetActive(false);
        Logger::Log("Wrong special offer reward type " + reward.type);
    }
}

void SpecialOfferRewardItem::CreateRewardsForParent(const Ref<SpecialOfferRewardItem>& source,
                                                    const std::vector<Reward>& rewards, const Ref<Node>& parent) {
    // The old rows go at once, so the layout never holds them beside the new ones.
    for (const auto& row : parent->Children()) DestroyImmediate(row);
    for (const auto& reward : rewards) Instantiate(source, parent)->Init(reward);
}

}  // namespace Scripts
