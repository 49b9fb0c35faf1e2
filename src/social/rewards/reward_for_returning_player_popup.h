#pragma once

#include "backend/inventory/inventory_update_task.h"
#include "core/records/return_back_gifts.h"
#include "social/rewards/coin_line_popup.h"

namespace Scripts {

/// Welcomes a player back after some days away, with the coins and spins that the server has set aside.
class RewardForReturningPlayer_Popup : public CoinLinePopup {
public:
    Ref<Label> descriptionTextField;
    std::string coinsOnlyRewardText, spinsOnlyRewardText, coinsAndSpinsOnlyRewardText;
    Ref<Node> coinsParent, spinsParent;
    Ref<Label> coinsTextField, spinsTextField;
    Ref<Button> collectButton;
    /// How long the effects have before the next popup.
    float hideDelay = 2;
    FIELDS_AFTER(CoinLinePopup, descriptionTextField, coinsOnlyRewardText, spinsOnlyRewardText,
                 coinsAndSpinsOnlyRewardText, coinsParent, spinsParent, coinsTextField, spinsTextField, collectButton,
                 hideDelay)

    static Ref<RewardForReturningPlayer_Popup> Initialize(const ReturnBackGifts& rewardForReturn,
                                                          Callback onHideComplete = {});

protected:
    void Awake() override { collectButton->onClick.Add(this, &RewardForReturningPlayer_Popup::OnCollectClick); }

private:
    void Init(const ReturnBackGifts& rewardForReturn);
    std::string Description() const;
    Task<> OnCollectClick();
    Task<> CollecReturnBackRewards();
    Task<> ShowWonSpins(int count);

    std::int64_t coins = 0, spins = 0;
    bool isCollected = false;
    InventoryUpdateTask inventoryUpdate;
};

}  // namespace Scripts
