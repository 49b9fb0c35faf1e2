/*
 * Fills a scrolling list with pooled rows, one for each possible target, and passes the chosen one
 * to the onClick hook. SetupItems requests the users, has AddRow build the rows and waits for
 * their pictures; OnHide cancels that work, gives the rows back and tells the attack widget. The
 * revenge list needs lastRandomInventory to hold a value.
 */
#include "combat/attack/attack_variants_popup.h"

#include "backend/request_manager.h"
#include "combat/attack/attack_widget.h"
#include "combat/combat_text.h"
#include "core/pool/dynamic_pool.h"
#include "engine/controls/scroll_view.h"
#include "social/invites/invite_tuks_popup.h"
#include "ui/controls/item_pointer.h"
#include "ui/controls/player_picture.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(AttackVariants_Popup);

Ref<AttackVariants_Popup> AttackVariants_Popup::Initialize(Callback onHideComplete) {
    return CreateWithCallback<AttackVariants_Popup>(std::move(onHideComplete));
}

void AttackVariants_Popup::Start() {
    exitButton->onClick.Add(this, &Popup::Hide);
    inviteFriendsButton->onClick.Add(this, [] { InviteTuks_Popup::Initialize()->Show(); });
}

void AttackVariants_Popup::OnDestroy() {
    *IsShowing = false;
    Popup::OnDestroy();
}

Task<> AttackVariants_Popup::OnShow() {
    *IsShowing = true;
    return {};
}

Task<> AttackVariants_Popup::SetupItems(SetupType setupType) {
    // OnHide cancels this token, which ends both waits below, so a late list adds no rows to a
    // closed popup.
    const auto token = opening.Restart();
    const bool isRevenge = setupType == SetupType::Revange;
    currentSetup = setupType;
    header->SetText(isRevenge ? revangeHeader : attackFriendHeader);
    emptyFriendsRoot->SetActive(false);

    const auto loading = RequestList();
    UIManager::Instance().ShowLoading(loading);
    co_await token.Watch(loading);
    const auto users = loading.Result();
    emptyFriendsRoot->SetActive(users.empty());

    std::vector<Task<>> pictures;
    pictures.reserve(users.size());
    // AddRow appends to items before it returns its picture task, so the condition holds for the
    // first row of a revenge list and fails for the next.
    for (const auto& user : users) pictures.push_back(AddRow(user, isRevenge && items.empty()));
    // The height is set by hand: five users with rows 120 high give 600.
    itemsContainer->SetSize({itemsContainer->Size().x, itemSource->node->Size().y * static_cast<float>(users.size())});
    co_await token.Watch(WhenAll(pictures));
    scrollRect->StopMovement();
    itemsContainer->SetAnchoredPosition({0, 0});
}

Task<std::vector<PublicInventory>> AttackVariants_Popup::RequestList() const {
    auto& server = RequestManager::Instance();
    if (currentSetup == SetupType::Attack) return server.GetFriendsForTukslist();
    // A village with nothing built cannot be struck, and a new random target is the way out of it.
    const auto& levels = server.lastRandomInventory.value().buildingsLevels;
    // Levels 0, 0, 0 pass true; 0, 2, 0 pass false.
    return server.GetRevengeUsers(std::ranges::none_of(levels, [](int level) { return level > 0; }));
}

Task<> AttackVariants_Popup::AddRow(const PublicInventory& user, bool random) {
    const auto row = items.emplace_back(DynamicPool::Instance().Get(itemSource, itemsContainer));
    const auto* const revengeText = random ? "Random" : "Revenge";
    // The user is captured by value, because the list it comes from ends with SetupItems while the
    // button lives on.
    row->GetPointer<Button>("Button")->onClick.Add(this, [this, user, random] { OnClick(user, random); });
    row->GetPointer<Image>("Button")->sprite = random ? yellowButtonSprite : redButtonSprite;
    row->GetPointer<Label>("ButtonText")->SetText(currentSetup == SetupType::Attack ? "Attack" : revengeText);
    row->GetPointer<Label>("Username")->SetText(CombatText::ShownName(user.username));
    // A reused row may still show an earlier user's stars, so a missing count clears the text.
    row->GetPointer<Label>("StarsCounter")->SetText(user.stars ? std::to_string(*user.stars) : "");
    return PlayerPicture::Load(row->GetPointer<Image>("Icon"), user.photo);
}

void AttackVariants_Popup::OnClick(const PublicInventory& user, bool random) {
    // The choice is reported before hiding, so the listener knows it by the time OnHide calls
    // OnPopupClose.
    onClick(user, random);
    Hide();
}

Task<> AttackVariants_Popup::OnHide() {
    opening.Cancel();
    // Emptying items also lets the next revenge list recognise its first row.
    for (const auto& row : std::exchange(items, {})) {
        // Rows go back to the pool with their buttons; a handler left on one would fire for the
        // old user when the row is reused.
        row->GetPointer<Button>("Button")->onClick.RemoveAll(this);
        DynamicPool::Instance().Return(row);
    }
    UIManager::GetWidget<Attack_Widget>(UIWidget::Attack_Widget)->OnPopupClose();
    *IsShowing = false;
    return Popup::OnHide();
}

}  // namespace Scripts
