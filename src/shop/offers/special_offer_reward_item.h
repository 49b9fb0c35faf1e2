#pragma once

#include "core/records/reward.h"
#include "ui/toolkit.h"

namespace Scripts {

/// One reward of an offer, as its popup and its banner list it.
class SpecialOfferRewardItem : public Component {
public:
    Sprite coinsSprite;
    Sprite spinsSprite;
    Sprite petExpSprite;
    Sprite petFoodSprite;
    Ref<Image> image;
    Ref<Label> coinsTextField;
    Ref<Label> spinsTextField;
    Ref<Label> petExpTextField;
    Ref<Label> petFoodTextField;
    FIELDS(coinsSprite, spinsSprite, petExpSprite, petFoodSprite, image, coinsTextField, spinsTextField,
           petExpTextField, petFoodTextField)

    /// Hides the row for a reward of an unknown type.
    void Init(const Reward& reward) const;

    /// Replaces whatever is under `parent`.
    static void CreateRewardsForParent(const Ref<SpecialOfferRewardItem>& source, const std::vector<Reward>& rewards,
                                       const Ref<Node>& parent);
};

}  // namespace Scripts
