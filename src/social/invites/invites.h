#pragma once

#include "core/prelude.h"
#include "core/records/players.h"
#include "core/records/referrals.h"

namespace Scripts {

/// The friends who have joined through the player's link. The server counts and pays them; the game only shows it.
struct Invites {
    /// Those the player has not been shown yet. They belong to one login's counters, so a relogin forgets them.
    static inline PerRun<std::vector<PublicUserInfo>> Referrals;
    static bool IsNewRefferals() { return !Referrals->empty(); }
    /// Fetches the new referrals, if the counters tell of any, and their pictures.
    static Task<> GetRefferalsData();
    static void ClearRefferalsData() { Referrals->clear(); }

    /// Throws until the login has refreshed the counters.
    static ReferralsInfo& Info();
    /// The last tier also stands for every index beyond it.
    static FriendRewardItem Tier(int index);
    /// Whether bringing in the friend with that number earns the tier. Nothing is earned beyond the last.
    static bool EarnsTier(int friendNumber, int index);
};

}  // namespace Scripts
