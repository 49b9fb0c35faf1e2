#pragma once

#include "core/records/reward.h"
#include "ui/popups/popup.h"
#include "ui/screens/ui_screen.h"

namespace Scripts {

class UIManager;

/// The daily gift of a player who is connected to Facebook: both the check for it and its presentation.
class FbDailyReward_Popup : public Popup {
public:
    /// The preference that holds the Unix time of the next gift, as decimal text.
    static constexpr std::string_view NextRewardKey = "NEXT_REWARD";

    Ref<Label> descriptionText;
    /// {0} is the sum of all amounts.
    std::string descriptionFormat;
    Ref<Button> okBtn;
    std::string rewardsSuffix;
    float itemsSequenceDelay = 0.2f;
    float particleItemsDelay = 0.5f;
    FIELDS_AFTER(Popup, descriptionText, descriptionFormat, okBtn, rewardsSuffix, itemsSequenceDelay,
                 particleItemsDelay)

    /// The check, for the queue. Once one has run, every arrival at the slot machine queues another.
    static std::shared_ptr<ITaskToRun> GetOrderedLaunch();

private:
    struct TTR;

    static void Subscribe();
    static void OnScreenSwitchComplete(UIScreen from, UIScreen to);
    static bool IsGiftDue();
    static Task<> CheckDailyReward();
    Task<> Present(std::vector<Reward> gifts);

    /// Each login has a manager of its own.
    static inline PerRun<Ref<UIManager>> subscribedTo;
};

}  // namespace Scripts
