#pragma once

#include "core/prelude.h"
#include "core/records/return_back_gifts.h"

namespace Scripts {

/// Facts about the player that decide what greets them.
class User {
public:
    /// The preference that is 1 when connecting to Facebook caused this login.
    static constexpr std::string_view kReloginKey = "LoginFB_Popup.RELOGIN_KEY";

    static bool IsRelogined();
    static bool IsFinishedMandatoryTutorial();
    static bool IsRewardForReturn() { return !rewardForReturn->gifts.empty(); }

    /// Fetches `rewardForReturn`.
    static Task<> GetRewardForReturn();

    static inline PerRun<ReturnBackGifts> rewardForReturn;
};

}  // namespace Scripts
