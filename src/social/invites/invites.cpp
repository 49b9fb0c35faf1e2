/*
 * Fetches the friends behind the player's count of new referrals and picks the reward tiers that
 * the invite popup pays out. Fetched friends wait in `Referrals` until they are cleared.
 */
#include "social/invites/invites.h"

#include "backend/request_manager.h"
#include "core/assets/asset_manager.h"
#include "core/state/game_params.h"

namespace Scripts {

Task<> Invites::GetRefferalsData() {
    if (Info().newReferralsCount <= 0) co_return;
    const auto referrals = co_await RequestManager::Instance().GetReferrals(Info().newReferralsCount);
    *Referrals = referrals;

    std::vector<Task<>> pictures;
    pictures.reserve(referrals.size());
    // The loads are collected first and awaited together, so the icons come in side by side.
    for (const auto& referral : referrals) pictures.emplace_back(AssetManager::Instance().LoadIcon(referral.photo));
    co_await WhenAll(pictures);
}

ReferralsInfo& Invites::Info() {
    auto& info = GameParams::Instance().referralsInfo;
    if (!info) throw std::logic_error("The referrals have not been refreshed");
    return *info;
}

FriendRewardItem Invites::Tier(int index) {
    const auto& tiers = GameParams::Instance().REFERRALS_REWARDS;
    // With three tiers, index 5 is clamped to 2.
    return tiers.empty() ? FriendRewardItem{} : tiers.at(std::min<std::size_t>(index, tiers.size() - 1));
}

bool Invites::EarnsTier(int friendNumber, int index) {
    // Tier clamps, so without the bound an index past the end would be compared with the last
    // tier's count.
    return index < std::ssize(GameParams::Instance().REFERRALS_REWARDS) && friendNumber == Tier(index).count;
}

}  // namespace Scripts
