/*
 * Drives a row of the gifts popup, which stands for a friend's gift or for an invitation.
 * SetupItem stores the gift and picks the text and the button by its state, and OnButtonClick
 * reads the state again to collect, send, explain or invite. Collecting and sending both end in a
 * refresh of the popup's list, which can pass this row on to another friend. What is needed after
 * that is therefore copied first or reached through the popup.
 */
#include "social/gifts/gift_item.h"

#include <boost/algorithm/string/replace.hpp>

#include "backend/inventory/inventory_update_task.h"
#include "backend/request_manager.h"
#include "core/format/int_extension.h"
#include "core/state/inventory.h"
#include "social/gifts/gifts_popup.h"
#include "social/invites/invite_tuks_popup.h"
#include "ui/controls/first_name.h"
#include "ui/controls/player_picture.h"
#include "ui/motion/tween_scale_button.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {

constexpr float kGiftClickLockSeconds = 0.5f;

}  // namespace

REGISTER_CLASS(GiftItem);

void GiftItem::SetupItem(Ref<Gifts_Popup> owner, const FriendGiftsStatus& gift, GiftType type) {
    popup = std::move(owner);
    currentGiftInfo = gift;
    giftType = type;
    // A reused row may still carry the lock or the invite mark of its last use.
    lockClick = isInviteItem = false;

    PlayerPicture::Load(userIcon, gift.photo);
    username->SetText(FirstName(gift.username));
    // The state's number is the index, so each list of formats must follow the order of StateType.
    // A list that is too short makes at() throw.
    messageText->SetText(FormatMessage(MessageFormats().at(static_cast<int>(currentState())), gift.giftSize));
    SetButtonState();
}

void GiftItem::SetupItemAsInvite(bool friendsLimit) {
    spinsContainer->SetActive(!friendsLimit);
    spinsCountText->SetText(fmt::format("+{}", Inventory::Instance().reffSingleReward.spins));
    isInviteItem = true;
}

std::string GiftItem::FormatMessage(std::string format, int giftSize) {
    if (giftSize <= 999 && giftSize % 10 == 1) {
        boost::replace_all(format, "spins", "spin");
        boost::replace_all(format, "coins", "coin");
    }
    // The pattern is known only at run time, so a malformed one throws here instead of failing to
    // compile.
    return fmt::format(fmt::runtime(format), IntExtension::CutCountFormat(giftSize));
}

// Types other than spins and coins get the card texts.
const std::vector<std::string>& GiftItem::MessageFormats() const {
    if (giftType == GiftType::Spins) return spinsMessageFormat;
    return giftType == GiftType::Coins ? coinsMessageFormat : cardsMessageFormat;
}

void GiftItem::SetButtonState() {
    const auto look = std::ranges::find(buttonStates, currentState(), &ButtonState::type);
    // A state without an entry leaves the button's sprite, text and bounce as they were.
    if (look == buttonStates.end()) return;
    buttonImage->sprite = look->sprite;
    buttonText->SetText(look->text);
    buttonBounce->SetEnabled(look->interactable);
}

void GiftItem::OnButtonClick() {
    // The first tap sets the lock and passes; further taps are dropped until it is lifted, after
    // half a second or when a collection ends.
    if (std::exchange(lockClick, true)) return;
    After({this}, kGiftClickLockSeconds, [this] { lockClick = false; });

    if (isInviteItem) {
        InviteTuks_Popup::Initialize()->Show();
    } else if (currentState() == StateType::Collect) {
        Collect();
    } else if (currentState() == StateType::CantSend) {
        popup->CantSendPopup();
    } else {
        UIManager::Instance().ShowLoading(SendAndUpdate());
    }
}

Task<> GiftItem::Collect() {
    // The refresh gives this row back to the pool, so it may be another friend's afterwards.
    const bool isSpins = giftType == GiftType::Spins;
    const Vec3 place = node->Position();
    const auto unlock = Finally([this] { lockClick = false; });

    // The same running task feeds the loading sign and the await below, so the gift is requested
    // once.
    const auto collecting = CollectAndRefresh();
    UIManager::Instance().ShowLoading(collecting);
    // A notice about the limit ends the collection here, before the inventory is fetched and
    // without sound or effects.
    if (popup->ShowLimitNotice(co_await collecting)) co_return;

    // Read before the update starts, so the effect shows the gain: 30 before and 35 fetched gives
    // 5.
    const int spinsBefore = Inventory::Instance().Spins;
    const InventoryUpdateTask update(isSpins ? InventoryFlags::spins : InventoryFlags::coins, true, false);
    const auto fetched = co_await update.updateTask;
    popup->UpdateCapLabel();
    popup->collectSound.Play();
    if (isSpins) {
        popup->PlaySpinsFX(fetched->Spins - spinsBefore, place);
        update.ApplyToVisual();
    } else {
        // Coins hand the whole update to the effect together with a delay, whereas spins are
        // applied to the display right after their effect starts.
        popup->PlayCoinsFX(update, popup->coinsAddDelay);
    }
}

Task<CollectedGiftsResult> GiftItem::CollectAndRefresh() {
    // The answer is kept across the refresh, so Collect judges the limit when the list is already
    // up to date. If the request throws, there is no refresh.
    const auto result = co_await RequestManager::Instance().CollectGiftFromFriend(currentGiftInfo.globalId, giftType);
    co_await popup->UpdateGifts();
    co_return result;
}

Task<> GiftItem::SendAndUpdate() {
    // The sound and the refresh wait for the request, so a gift that could not be sent triggers
    // neither.
    co_await RequestManager::Instance().SendGiftToFriend(currentGiftInfo.globalId, giftType);
    popup->sendSound.Play();
    co_await popup->UpdateGifts();
    popup->UpdateCapLabel();
}

}  // namespace Scripts
