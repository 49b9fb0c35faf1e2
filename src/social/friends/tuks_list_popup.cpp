/*
 * Builds the friends list from the shared copy in friends, which FetchAndShow fills beforehand.
 * OnShow returns the old rows to the pool and ranks the player among the friends, while the
 * content grows in. The popup remembers the row tapped last, so that a tap on another row, a
 * scroll or hiding closes its bubble.
 */
#include "social/friends/tuks_list_popup.h"

#include "backend/facebook/facebook_manager.h"
#include "backend/request_manager.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "engine/controls/scroll_view.h"
#include "social/friends/tuks_list_item.h"
#include "social/invites/invite_tuks_popup.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {

constexpr float kSecondsKeptAtTop = 0.5f;
constexpr float kScrollThatClosesBubble = 0.001f;

// Works on its own copy, so the player is not added to the shared list. The most stars come first
// and a missing count is 0: friends with 40 and none around a player with 25 give 40, 25, 0. Equal
// counts have no fixed order.
std::vector<PublicInventory> RankWithPlayer(std::vector<PublicInventory> players) {
    const auto& me = Inventory::Instance();
    players.push_back({.globalId = me.globalId, .stars = me.Stars.Value(), .username = me.username, .photo = me.photo});
    std::ranges::sort(players, std::greater(), [](const PublicInventory& player) { return player.stars.value_or(0); });
    return players;
}

}  // namespace

REGISTER_CLASS(TuksList_Popup);

Ref<TuksList_Popup> TuksList_Popup::Initialize(Callback onHideComplete) {
    return CreateWithCallback<TuksList_Popup>(std::move(onHideComplete));
}

// The list is stored before the popup is made, because OnShow does not fetch. If the request
// throws, the old list stays and no popup opens.
Task<> TuksList_Popup::FetchAndShow() {
    *friends = co_await RequestManager::Instance().GetFriendsForTukslist();
    co_await Initialize()->Show();
}

void TuksList_Popup::Awake() {
    exitButton->onClick.Add(this, &Popup::Hide);
    inviteButton->onClick.Add(this, &TuksList_Popup::Invite);
    scroll = node->GetInChildren<ScrollView>(true);
    scroll->onValueChanged.Add(this, &TuksList_Popup::Call);
    emptyFriendsVariant->SetActive(false);
}

Task<> TuksList_Popup::KeepAtTop() {
    // The reset is repeated each frame for half a second, since a single one would not hold
    // against movement that comes later in the opening.
    for (const double end = Time::Now() + kSecondsKeptAtTop; Time::Now() < end;) {
        scroll->StopMovement();
        itemsContainer->SetAnchoredPosition({0, 0});
        co_await NextFrame();
    }
}

// It grows in ahead of the base, so that the tutorial hears when it is there.
Task<> TuksList_Popup::OnShow() {
    // Rows are returned here and not in OnHide, so they stay in view while the popup leaves.
    ClearFriends();
    const auto growing = showTransition.Scale(content, 1);
    showTransition.Fade(background, alpha);
    UIManager::Instance().ShowLoading(RefreshFriendsList());
    co_await growing;
    (*tutorialOnShow)();
}

Task<> TuksList_Popup::OnHide() {
    CloseBubble();
    emptyFriendsVariant->SetActive(false);
    co_await (*onClose)();
    co_await Popup::OnHide();
}

Task<> TuksList_Popup::RefreshFriendsList() {
    const bool isAlone = friends->empty();
    emptyFriendsVariant->SetActive(isAlone);
    scroll->SetEnabled(!isAlone);
    // A guest without friends gets one row and a count of 0. Someone logged in without friends
    // goes on to the ranking, which counts the player too and gives 1/180.
    if (isAlone && !FacebookManager::Instance().isLoggedIn()) {
        counter->SetText(fmt::format("0/{}", MAX_FRIENDS));
        AddRow()->SetupGuest();
        co_return;
    }

    const auto ranking = RankWithPlayer(*friends);
    counter->SetText(fmt::format("{}/{}", ranking.size(), MAX_FRIENDS));
    std::vector<Task<>> setups;
    setups.reserve(ranking.size());
    for (const auto& player : ranking) {
        // The picture loads are collected, not awaited one by one, so they run together and the
        // loading sign stays until they have finished.
        setups.push_back(AddRow()->Setup(player, player.globalId == Inventory::Instance().globalId, this));
    }
    co_await WhenAll(setups);
}

Ref<TuksList_Item> TuksList_Popup::AddRow() {
    const auto row = usedItems.emplace_back(DynamicPool::Instance().Get(itemTemplate, itemsContainer));
    row->onClicked.Set(this, &TuksList_Popup::ONClicked);
    // The new row is already counted: the third row at a height of 120 makes the container 360
    // high.
    const float height = itemTemplate->node->SizeDelta().y * static_cast<float>(usedItems.size());
    itemsContainer->SetSizeDelta({itemsContainer->SizeDelta().x, height});
    return row;
}

void TuksList_Popup::ClearFriends() {
    for (const auto& row : std::exchange(usedItems, {})) DynamicPool::Instance().Return(row);
}

void TuksList_Popup::ONClicked(const Ref<TuksList_Item>& item) {
    // The old bubble must close before _cachedItem changes, because CloseBubble acts on that row.
    if (item != _cachedItem) CloseBubble();
    _cachedItem = item;
}

void TuksList_Popup::Call(Vec2 value) {
    // The step is measured from the previous call: 1 to 0.9995 keeps the bubble, 1 to 0.998 closes
    // it. The starting value of -100 makes the first call count as a scroll, which does nothing
    // while no row has been tapped.
    if (std::abs(value.y - std::exchange(_prevScrollValue, value.y)) > kScrollThatClosesBubble) CloseBubble();
}

void TuksList_Popup::CloseBubble() const {
    if (_cachedItem) _cachedItem->HideBubble();
}

Task<> TuksList_Popup::Invite() {
    co_await (*onInviteClick)();
    // Not awaited, so the invite popup comes up while the list is still leaving.
    Hide();
    InviteTuks_Popup::Initialize()->Show();
}

}  // namespace Scripts
