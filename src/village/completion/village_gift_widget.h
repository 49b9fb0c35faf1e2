#pragma once

#include "ui/rewards/res_dep.h"
#include "ui/widgets/widget.h"

namespace Scripts {

class ItemPointer;
class Reward_Popup;
struct Reward;

/// Drops the gift for a completed village onto the new one, shows what is in it and goes on to the slot machine.
class VillageGift_Widget : public Widget {
public:
    struct GiftBoxItem {
        std::string name;
        /// Its "this" is an animator with the clips "Parachute" and "Disappear", and a catcher for the landing.
        Ref<ItemPointer> boxTemplate;
        FIELDS(name, boxTemplate)
    };

    /// The first also stands in for a box that the server names and the game lacks.
    std::vector<GiftBoxItem> boxItems;
    Vec3 boxRotation{0};
    /// Both are measured from the middle of the screen.
    ResDepVector boxScreenPosition;
    ResDepVector itemsScreenPosition;
    Vec3 boxWorldOffset{0};
    float boxDisappearDelay = 3;
    float itemsSequenceDelay = 0.2f;
    FIELDS(boxItems, boxRotation, boxScreenPosition, itemsScreenPosition, boxWorldOffset, boxDisappearDelay,
           itemsSequenceDelay)

    void OnShow() override;
    void OnHide() override;

private:
    Task<> RunItemsRoutine();
    /// Ends when the box has landed and opened.
    Task<> DropBox();
    Task<> ShowRewards(Ref<Reward_Popup> rewardPopup, std::vector<Reward> gifts);

    Ref<ItemPointer> giftInstance;
};

}  // namespace Scripts
