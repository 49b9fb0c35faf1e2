/*
 * Plays the popup's reward sequence for friends who have newly joined. A card is dealt for each
 * friend, the spins for that friend fly across the popup, and then the card is dismissed or, if
 * the friend completes a tier, a gift opens. `RewardSequenceRoutine` runs these steps strictly one
 * after another. They share the cards in `avatars`, the running `friendsCount`, and the totals
 * `spinsHash` and `coinsHash`, which grow locally until an inventory update at the end.
 */
#include "backend/inventory/inventory_update_task.h"
#include "core/analytics/analytics_collector.h"
#include "core/async/awaiters.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "engine/animation/animator.h"
#include "engine/canvas/coordinates.h"
#include "slots/slot_machine_widget.h"
#include "social/invites/invite_tuks_popup.h"
#include "social/invites/invites.h"
#include "ui/controls/item_pointer.h"
#include "ui/controls/player_picture.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/rewards/fly_symbol.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {

constexpr float kSecondsBetweenSlots = 0.25f;
constexpr auto kGiftClip = "Gift_Sequence";

Ref<CoinsCounter_Widget> ReferralCoinsCounter() {
    return UIManager::GetWidget<CoinsCounter_Widget>(UIWidget::Coins_Widget);
}

void FillGift(ItemPointer& gift, const FriendRewardItem& tier) {
    // The two layouts have separate labels for the spins, so the choice of root also decides which
    // label is filled.
    const bool hasCoins = tier.coins > 0;
    gift.GetPointer<Node>("SpinsAndCoinsRoot")->SetActive(hasCoins);
    gift.GetPointer<Node>("SpinsRoot")->SetActive(!hasCoins);
    gift.GetPointer<Label>(hasCoins ? "EnergyCounter" : "Counter")->SetText(std::to_string(tier.spins));
    // Integer division drops the remainder: 25000 coins read "25K", and 1999 read "1K".
    gift.GetPointer<Label>("CoinsCounter")->SetText(fmt::format("{}K", tier.coins / 1000));
}

}  // namespace

// A gift shows the popup anew in the middle of the sequence, which must not start a second one.
Task<> InviteTuks_Popup::OnAfterShow() {
    if (!Invites::IsNewRefferals() || isRewardInProgress) return {};
    AnalyticsCollector::Instance().SendEvent(
        EventType::action,
        {{"name", "facebookInviteFriendReward"}, {"status", "begin"}, {"source", "InviteTuks_Popup"}});
    SetupRewardSequence();
    // The routine takes the list by value, so clearing `Referrals` while it plays does not touch
    // the friends it walks through.
    return RewardSequenceRoutine(*Invites::Referrals);
}

void InviteTuks_Popup::SetupRewardSequence() {
    blockInputRoot->SetActive(true);
    rewardSequenceRoot->SetActive(true);
    normalRoot->SetActive(false);
    for (const auto& part : {rewardRoot, rewardSequenceRoot}) part->SetLocalScale(1);
    // These start from nothing because the sequence grows them into view: the cards' placement
    // once, the icon and the label anew for each friend.
    for (const auto& part : {avaPlacement, facebookIcon, spinsAddLabelRoot}) part->SetLocalScale(0);
}

Task<> InviteTuks_Popup::RewardSequenceRoutine(std::vector<PublicUserInfo> referrals) {
    // Lifts the input block however the coroutine ends, also when a step throws.
    const auto unblock = Finally([blocker = blockInputRoot] { blocker->SetActive(false); });
    auto inProgress = Hold(isRewardInProgress);
    // The totals start from the inventory, and AddToCounters raises them reward by reward without
    // asking the server.
    spinsHash = Inventory::Instance().Spins;
    coinsHash = Inventory::Instance().Coins;

    avatars.clear();
    for (const auto& referral : referrals) avatars.push_back(DealCard(referral));
    // Each dealt card goes behind the earlier ones, so the first friend lies on top and is turned
    // upright. This needs at least one friend, which OnAfterShow has checked.
    avatars.front().card->SetLocalAngle(0);
    co_await avaAppear.Scale(avaPlacement, 1);

    // `prevTier` is the last tier already earned. If it is 1, the sequence works towards tier 2,
    // and after one gift 2 is written back at the end.
    int tierIdx = Invites::Info().prevTier + 1;
    for (int i = 0; i < std::ssize(referrals); ++i) {
        ++friendsCount;
        FillProgressBar(tierIdx);
        co_await PayReferral(referrals[i].username);
        // A tier is earned on the exact friend number: with a count of 5, the fifth friend opens
        // the gift and the sixth already counts towards the next tier.
        if (Invites::EarnsTier(friendsCount, tierIdx)) {
            // The increment comes after the value is passed, so the gift belongs to the tier just
            // earned. The first argument is true while more friends wait, which makes the popup
            // come back after the gift.
            co_await GiftSequence(i + 1 < std::ssize(referrals), i, tierIdx++);
        } else {
            co_await DismissCard(i);
        }
    }

    inProgress.Release();
    Invites::Info().prevTier = tierIdx - 1;
    // With the count at zero, GetRefferalsData returns without a request.
    Invites::Info().newReferralsCount = 0;
    ShowTierAhead();
    // A fetch between the login and the playback has brought the rewards already, which are then counted twice.
    InventoryUpdateTask::Update(InventoryFlags::spins | InventoryFlags::coins, true, true);
    co_await BringBackNormalContent();
}

InviteTuks_Popup::Avatar InviteTuks_Popup::DealCard(const PublicUserInfo& referral) {
    const auto card = DynamicPool::Instance().Get(avaBackgroundSource, avaPlacement);
    card->SetAsFirstSibling();
    // A pooled card may still have the rotation of an earlier dismissal, so the source's angle is
    // set again.
    card->SetLocalEuler(avaBackgroundSource->LocalEuler());
    const auto picture = DynamicPool::Instance().Get(avaSource, card);
    PlayerPicture::Load(picture, referral.photo, false);
    return {picture, card};
}

Task<> InviteTuks_Popup::PayReferral(std::string name) {
    const int spins = Inventory::Instance().reffSingleReward.spins;
    userName->SetText(LiteralText(name));
    spinsAddLabelCount->SetText(fmt::format("+{}", spins));
    referralSound.Play();
    // Not awaited, so that the icon and the label grow together.
    spinsRewardAppear.Scale(facebookIcon, 1);
    co_await spinsRewardAppear.Scale(spinsAddLabelRoot, 1);
    UpdateCapLabel();

    const Vec2 canvas = UIManager::Instance().PopupCanvas()->node->Size();
    // The target is a share of the canvas plus a fixed offset: a width of 1000, a factor of 0.4
    // and an offset of 20 give a local x of 420.
    const Vec3 end = node->ToWorld({canvas * spinsFlyTargetOffsetScreen + spinsFlyTargetOffsetPixel, 0});
    co_await FlySymbol::FlySymbols(SpinsFlight(0), spinsSpawnAnchor->Position(), end, node,
                                   [self = Ref(this), spins] { self->AddToCounters(spins, 0); });

    spinsRewardDisappear.Scale(facebookIcon, 0);
    co_await spinsRewardDisappear.Scale(spinsAddLabelRoot, 0);
}

Task<> InviteTuks_Popup::DismissCard(int friendIdx) {
    // The card behind straightens while this one leaves. The last friend has none behind.
    if (friendIdx + 1 < std::ssize(avatars)) avaDisappear.Rotate(avatars[friendIdx + 1].card, 0);
    const auto card = avatars[friendIdx].card;
    // Slide and rotation run beside the scale, and the end of the scale decides when the card goes
    // back to the pool.
    avaDisappear.Slide(card, card->AnchoredPosition() + disappearOffset);
    avaDisappear.Rotate(card, disappearRotation);
    co_await avaDisappear.Scale(card, disappearScale);
    ReturnCard(friendIdx);
}

void InviteTuks_Popup::ReturnCard(int friendIdx) {
    // The picture is a child of the card, so it is returned before its parent.
    DynamicPool::Instance().Return(avatars[friendIdx].picture);
    DynamicPool::Instance().Return(avatars[friendIdx].card);
}

Task<> InviteTuks_Popup::BringBackNormalContent() {
    rewardRootDisappear.Scale(rewardSequenceRoot, 0);
    // The slots shrink before their root turns active, or they would flash up at full size before
    // growing in one by one.
    for (const auto& slot : slots) slot->SetLocalScale(0);
    normalRoot->SetActive(true);
    for (const auto& slot : slots) {
        slotsSppear.Scale(slot, 1);
        co_await Awaiters::DelaySeconds(kSecondsBetweenSlots);
    }
}

Task<> InviteTuks_Popup::GiftSequence(bool fadeBack, int friendIdx, int tierIdx) {
    co_await Awaiters::DelaySeconds(sequenceDelay);
    co_await OpenGift(friendIdx, tierIdx);
    co_await TweenFade(screenshot, 0, fadeDuration);
    screenshot->node->SetActive(false);
    screenshot->sprite = {};

    // The fade starts in both cases. If the popup is to come back, the flight overlaps it;
    // otherwise the flight waits until the background is gone.
    const auto lightening = hideTransition.Fade(background, 0);
    if (!fadeBack) co_await lightening;
    co_await FlySpinsAndCoins(tierIdx);
    co_await Awaiters::DelaySeconds(sequenceEndDelay);
    if (fadeBack) {
        SetProgressBarFill(tierIdx);
        Show();
        // Waits out the show transition, so that the next friend is paid on a popup that is fully
        // back.
        co_await Awaiters::DelaySeconds(showTransition.length());
    } else {
        Hide();
    }
}

/// Leaves a still of the opened gift in `screenshot`.
Task<> InviteTuks_Popup::OpenGift(int friendIdx, int tierIdx) {
    const Ref<AddCamManager> cameras = AddCamManager::Instance();
    const Ref<DynamicPool> pool = DynamicPool::Instance();
    const auto addCam = cameras->Get(addCamLayer, addCamMask, addCamOffset, true, true);
    const auto gift = pool->Get(giftSource, addCam->root);
    // The guard holds its own copies of the handles and gives both back however the coroutine
    // ends. The gift goes first, since it hangs under the camera's root.
    const auto giveBack = Finally([=] {
        pool->Return(gift);
        cameras->Return(addCam);
    });
    addCam->ApplyLayerToAllChilds();
    gift->node->SetLocalScale(giftSource->node->LocalScale());
    FillGift(*gift, Invites::Tier(tierIdx));

    giftVisual->SetActive(false);
    co_await GiftTransition(gift->node, addCam);
    // A gift takes the place of DismissCard, so the next card is turned upright here, without a
    // tween.
    if (friendIdx + 1 < std::ssize(avatars)) avatars[friendIdx + 1].card->SetLocalAngle(0);
    ReturnCard(friendIdx);
    giftVisual->SetActive(true);
    Screenshoot(addCam->camera);
    // Gives the still a frame to appear before the guard takes the live gift away.
    co_await NextFrame();
}

Task<> InviteTuks_Popup::GiftTransition(Ref<Node> giftInstance, GiftCamera addCam) {
    // The gift starts at the reward button's place on the screen, `giftStartDistance` in front of
    // its own camera.
    const Vec3 onScreen(ScreenPointOf(*showRewardButton->node), giftStartDistance);
    const Vec3 start = addCam->root->ToLocal(addCam->camera->ScreenToWorldPoint(onScreen));
    giftInstance->SetLocalPosition(start);
    contentHideTransition.Scale(content, 0);
    co_await TweenValue(this, 0, 1, giftTranslationDuration, [this, giftInstance, start](float v) {
        // The offset shrinks towards the root's origin, x and y along their curves and z evenly: a
        // start z of 8 is down to 6 at v = 0.25.
        giftInstance->SetLocalPosition(start *
                                       (1.0f - Vec3(giftTranslationX.Evaluate(v), giftTranslationY.Evaluate(v), v)));
    });

    const auto animator = giftInstance->Get<Animator>();
    animator->Play(kGiftClip);
    giftSound.Play();
    // The longer of the two counts: a transition of 0.5 s, a clip of 2 s and an `endDelay` of 0.3
    // s make 2.3 s.
    co_await Awaiters::DelaySeconds(std::max(hideTransition.length(), animator->Length(kGiftClip)) + endDelay);
}

void InviteTuks_Popup::Screenshoot(const Ref<Camera>& cam) {
    screenshot->sprite = cam->RenderToSprite();
    // The fade after an earlier gift has left the alpha at 0, so it is set back to opaque.
    screenshot->color = {1, 1, 1, 1};
    screenshot->node->SetActive(true);
}

Task<> InviteTuks_Popup::FlySpinsAndCoins(int tierIdx) {
    // By way of the screen, since the machine stays behind when the camera goes to the village.
    const auto machine = SlotMachine_Widget::Find();
    const auto onPopup = [this](const Ref<Node>& place) { return ScreenToWorld(*node, ScreenPointOf(*place)); };
    const Vec3 begin = onPopup(machine->slotmachineCenterAnchor);

    // The coins' flight is not awaited. The caller waits for the spins' flight, whose callback
    // adds both amounts.
    if (Invites::Tier(tierIdx).coins > 0) {
        auto coins = SpinsFlight(coinsDelay);
        coins.source = coinSource;
        coins.soundToPlay = "sfx_common_coins_fly";
        FlySymbol::FlySymbols(coins, begin, onPopup(ReferralCoinsCounter()->counter->text->node), node);
    }
    return FlySymbol::FlySymbols(SpinsFlight(spinsDelay), begin, onPopup(machine->spinsNumberLightning), node,
                                 [self = Ref(this), tierIdx] { self->SetCounters(tierIdx); });
}

SymbolFlight InviteTuks_Popup::SpinsFlight(float startDelay) const {
    return {.source = spinSource,
            .count = fs_Count,
            .duration = fs_duration,
            .delay = fs_delay,
            .startDelay = startDelay,
            .tangentScale = tangentScale,
            .scalePerLifetime = scalePerLifetime,
            .pathEvaluateCurve = pathEvaluateCurve,
            .soundToPlay = "sfx_common_spins_fly"};
}

void InviteTuks_Popup::SetCounters(int tierIdx) {
    const auto tier = Invites::Tier(tierIdx);
    AddToCounters(tier.spins, tier.coins);
}

void InviteTuks_Popup::AddToCounters(int spins, std::int64_t coins) {
    // The total is raised and shown in one step: 40 and a reward of 5 make both 45. The sum builds
    // on the popup's own total, not on what the inventory holds at that moment.
    Inventory::Instance().Spins.SetValue(spinsHash += spins);
    Inventory::Instance().Coins.SetValue(coinsHash += coins);
    ReferralCoinsCounter()->SetAnimatedCoins(coinsHash);
}

}  // namespace Scripts
