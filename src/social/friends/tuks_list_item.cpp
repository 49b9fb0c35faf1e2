/*
 * Fills one row of the ranking and owns the link to its open bubble. A tap takes a bubble from the
 * pool and then tells the popup, which closes the bubble of the row tapped before. When the visit
 * is chosen, the bubble calls back here and the row hides the whole list.
 */
#include "social/friends/tuks_list_item.h"

#include "backend/request_manager.h"
#include "core/assets/asset_manager.h"
#include "core/extensions/string_extension.h"
#include "core/format/int_extension.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "social/friends/tuks_list_bubble.h"
#include "social/friends/tuks_list_popup.h"
#include "ui/controls/player_picture.h"

namespace Scripts {

REGISTER_CLASS(TuksList_Item);

Task<> TuksList_Item::Setup(const PublicInventory& player, bool isSelf, Ref<TuksList_Popup> owner) {
    tuksList_Popup = std::move(owner);
    SetupUser(isSelf, player.stars.value_or(0), {player.globalId, player.username, player.photo});
    return PlayerPicture::Load(icon, player.photo);
}

void TuksList_Item::SetupGuest() {
    const auto& guest = RequestManager::Instance().user;
    const bool isKnown = !guest.globalID.empty();
    SetupUser(true, Inventory::Instance().Stars,
              {.username = isKnown ? StringExtension::GetFirstWord(guest.username) : "Player", .photo = guest.photo});
    PlayerPicture::Show(icon, isKnown ? AssetManager::Instance().LoadIcon(guest.photo) : Task<Sprite>());
}

void TuksList_Item::SetupUser(bool isSelf, int stars, const PublicUserInfo& player) {
    user = player;
    // OnClicked takes an empty id as the mark of the player's own row and opens no bubble there.
    if (isSelf) user.globalId.clear();
    button->SetEnabled(!isSelf);
    background->sprite = isSelf ? backSelf : backOther;
    dark->sprite = isSelf ? darkSelf : darkOther;
    username->SetText(LiteralText(user.username));
    starsCounter->SetText(IntExtension::GetCoinsFormated(stars));
}

void TuksList_Item::OnClicked() {
    if (user.globalId.empty()) return;
    // Another tap while the bubble is open keeps it, but is still reported to the popup.
    if (!_bubble) {
        _bubble = DynamicPool::Instance().Get(bubbleTemplate, node);
        _bubble->Setup(user);
        _bubble->onVisitClicked.Set(this, &TuksList_Item::OnVisitClicked);
    }
    onClicked(this);
}

void TuksList_Item::HideBubble() {
    // The link is cleared at once, so a tap during the shrinking gets a new bubble instead of the
    // one that is leaving.
    if (const auto bubble = std::exchange(_bubble, nullptr)) bubble->Hide();
}

// The bubble awaits this task, so the list has hidden before the visit is shown.
Task<> TuksList_Item::OnVisitClicked() { return tuksList_Popup->Hide(); }

}  // namespace Scripts
