/*
 * Shows a pooled bubble for one friend and runs the visit that its button starts. OnVisitClicked
 * begins to load the village while the bubble shrinks and its owner's hook clears the way, then
 * hands the running load to the visit's popup. The shared flag isVisitFriend keeps a second visit
 * from starting meanwhile.
 */
#include "social/friends/tuks_list_bubble.h"

#include "backend/request_manager.h"
#include "core/pool/dynamic_pool.h"
#include "slots/slot_machine_widget.h"
#include "social/friends/visit_popup.h"
#include "village/building_manager.h"

namespace Scripts {

REGISTER_CLASS(TuksList_Bubble);

void TuksList_Bubble::Setup(PublicUserInfo player) {
    host = std::move(player);
    isOpen = true;
    username->SetText(LiteralText(host.username));
    node->SetLocalScale(0);
    showTransition.Scale(node, 1);
}

void TuksList_Bubble::Hide() {
    // A second call does nothing, so the bubble goes back to the pool once for each Setup.
    if (!std::exchange(isOpen, false)) return;
    KillTweens(node);
    hideTransition.Scale(node, 0).OnComplete(this, [this] { DynamicPool::Instance().Return(this); });
}

// A list that came up during a spin leaves the village on screen to the spin's attack or raid, which needs it until
// the machine is back.
Task<> TuksList_Bubble::OnVisitClicked() {
    if (*isVisitFriend || SlotMachine_Widget::Find()->IsSpinning()) co_return;
    const auto visiting = Hold(*isVisitFriend);
    Hide();
    // The friend is passed by value and the loader is static, so the load does not depend on this
    // bubble, which may soon serve another row.
    const auto villageLoading = GetFriendVillage(host);
    co_await onVisitClicked();
    co_await VisitFriend(villageLoading);
}

Task<FriendVillage> TuksList_Bubble::GetFriendVillage(PublicUserInfo player) {
    // Started before the village request and awaited last, so that the two run together.
    const auto pet = RequestManager::Instance().GetActivePet(player.globalId);
    auto village = co_await RequestManager::Instance().GetVillage(player.globalId);
    // The error surfaces where Visit_Popup::Process awaits the load, and sends the visit on its
    // way back.
    if (!village.location) throw std::runtime_error("The friend's village has no location");
    const int location = *village.location;
    village.username = player.username;
    village.globalId = player.globalId;
    village.photo = player.photo;
    co_await BuildingManager::Instance().PreloadVillage(location, true);
    co_return {village, co_await pet};
}

Task<> TuksList_Bubble::VisitFriend(Task<FriendVillage> villageLoading) {
    const auto popup = Visit_Popup::Initialize();
    co_await popup->Show();
    co_await WhenFinished(popup->Process(villageLoading));
    co_await popup->Hide();
}

}  // namespace Scripts
