/*
 * Runs the normal page of the invite popup: the bar towards the next referral tier, the panel with
 * that tier's reward, and the two ways to invite. Opening sets everything back to the state before
 * the new referrals, so that their playback can move the bar on from there. The bar methods read
 * `friendsCount`, which therefore has to be current before they are called. Hiding the popup
 * clears the referral data.
 */
#include "social/invites/invite_tuks_popup.h"

#include "backend/facebook/facebook_manager.h"
#include "backend/inventory/inventory_update_task.h"
#include "core/logging/logger.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "platform/services.h"
#include "platform/share_sheet.h"
#include "social/invites/dynamic_links_manager.h"
#include "social/invites/invites.h"
#include "ui/controls/item_pointer.h"

namespace Scripts {

REGISTER_CLASS(InviteTuks_Popup);

// The playback adds to the balances of the login, so it goes ahead of the popups that fetch newer ones.
TypeOrder InviteTuks_Popup::Order() const { return Invites::IsNewRefferals() ? TypeOrder::inviteReward : order; }

void InviteTuks_Popup::Start() {
    exitButton->onClick.Add(this, &Popup::Hide);
    inviteButton->onClick.Add(this, Invite);
    inviteCustumButton->onClick.Add(this, ShareInviteLink);
    showRewardButton->onClick.Add(this, &InviteTuks_Popup::ToggleReward);
}

void InviteTuks_Popup::OnEnable() {
    rewardShown = false;
    rewardRoot->SetLocalScale(0);
    rewardRoot->SetActive(false);
    rewardSequenceRoot->SetActive(false);
    normalRoot->SetActive(true);

    // With 7 referrals of which 2 are new, the bar opens at 5. It is measured against the tier
    // after `prevTier`.
    friendsCount = Invites::Info().referralsCount - Invites::Info().newReferralsCount;
    SetProgressBarFill(Invites::Info().prevTier + 1);
    ShowTierAhead();
    extraCount->SetText(fmt::format("Extra+{}", Inventory::Instance().reffSingleReward.spins));
    FreeSpinsLabel();
}

Task<> InviteTuks_Popup::OnHide() {
    // Closed ahead of the playback, the popup would leave the paid rewards off the counters.
    if (Invites::IsNewRefferals() && Invites::Info().newReferralsCount > 0) {
        InventoryUpdateTask::Update(InventoryFlags::spins | InventoryFlags::coins, true, true);
    }
    // Cleared after the check above, which reads the same data.
    Invites::ClearRefferalsData();
    return Popup::OnHide();
}

void InviteTuks_Popup::Invite() { FacebookManager::Instance().FacebookGameRequest("InviteTuks_Popup"); }

Task<> InviteTuks_Popup::ShareInviteLink() {
    const auto link = co_await DynamicLinksManager::GetInviteLink();
    const auto shareText = "Play Zandor with me! " + link;
    Logger::Log("ShareInviteLink(). shareText = " + shareText);
    Logger::Log("Trying to share");
    // Without a link the sheet still opens, with the fallback text.
    platform::Current().shareSheet->Share(link.empty() ? "no link to share" : shareText, "Select app to share with");
}

void InviteTuks_Popup::ToggleReward() {
    // A tap can come in mid-tween. The running tween is killed and the panel put at the full scale
    // of its present state, so the next one starts from 1 or 0. `rewardShown` holds the old state
    // until the last line.
    KillTweens(rewardRoot);
    rewardRoot->SetLocalScale(rewardShown ? 1.0f : 0.0f);
    rewardRoot->SetActive(true);
    if (rewardShown) {
        hideReward.Scale(rewardRoot, 0).OnComplete(this, [this] { rewardRoot->SetActive(false); });
    } else {
        showReward.Scale(rewardRoot, 1);
    }
    rewardShown = !rewardShown;
}

void InviteTuks_Popup::ShowTierAhead() {
    const auto tier = Invites::Tier(Invites::Info().prevTier + 1);
    rewardCoinsCounter->SetText(fmt::format("{}k", tier.coins / 1000));
    rewardSpinsCounter->SetText(std::to_string(tier.spins));
}

void InviteTuks_Popup::FreeSpinsLabel() {
    freeSpinsCount->SetText(fmt::format("+{}", Inventory::Instance().reffSingleReward.spins));
}

void InviteTuks_Popup::SetProgressBarFill(int tier) {
    ShowProgress(tier);
    UpdateCapLabel();
}

// The fill moves from wherever the bar stands, and the counter's text follows when it has arrived.
// The target is worked out before the tween starts, so `friendsCount` has to be raised first.
Task<> InviteTuks_Popup::FillProgressBar(int tier) {
    co_await TweenValue(barFill, barFill->AnchorMax().x, FillOf(tier), progressBarFillDuration, [this](float fill) {
        SetFill(fill);
    }).SetDelay(progressBarFillDelay);
    ShowProgress(tier);
}

// Reaching the goal gives 1, which also keeps a goal of 0 out of the division. For a goal of 4, 3
// friends give 0.75 and 6 give 1.
float InviteTuks_Popup::FillOf(int tier) const {
    const int goal = Invites::Tier(tier).count;
    return friendsCount >= goal ? 1 : static_cast<float>(friendsCount) / static_cast<float>(goal);
}

void InviteTuks_Popup::SetFill(float fill) { barFill->SetAnchors(barFill->AnchorMin(), {fill, 1}); }

void InviteTuks_Popup::ShowProgress(int tier) {
    SetFill(FillOf(tier));
    barCounter->SetText(fmt::format("{}/{}", friendsCount, Invites::Tier(tier).count));
}

// The last tier in the list is taken as the highest goal. With no tiers the goal is 0, so the
// label shows from 0 friends on.
void InviteTuks_Popup::UpdateCapLabel() {
    const auto& tiers = GameParams::Instance().REFERRALS_REWARDS;
    const int lastGoal = tiers.empty() ? 0 : tiers.back().count;
    Logger::Log(fmt::format("INVITE_TUKS: friendsCount = {}, reward tiers = {}", friendsCount, lastGoal));
    capTextField->node->SetActive(friendsCount >= lastGoal);
}

}  // namespace Scripts
