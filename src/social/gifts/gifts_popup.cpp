/*
 * Builds the gift pages out of pooled rows from the lists in `Gifts`, and collects and sends for
 * the whole open tab at once. Showing the popup draws what is already stored; a fetch happens in
 * `UpdateGifts`, which then redraws rows, button and badge in that order, since all of them read
 * the stored lists. `activeTab` decides which type is fetched, which texts appear and whether the
 * button works. Notices share the single slot `activePopup`, so opening one closes the one before.
 */
#include "social/gifts/gifts_popup.h"

#include "backend/inventory/inventory_update_task.h"
#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "engine/controls/layout.h"
#include "engine/controls/scroll_view.h"
#include "social/gifts/gift_item.h"
#include "social/gifts/gifts.h"
#include "social/invites/invites.h"
#include "ui/controls/item_pointer.h"
#include "ui/motion/tween_scale_button.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {

constexpr float kRoomBelowGiftRows = 10;

// Spacing is counted once for each row, the last one included. With paddings of 5 and 5, a spacing
// of 4 and two rows of 100, the height is 5 + 5 + 10 + 2 * 104 = 228.
float HeightOfGiftRows(const Node& list) {
    const auto layout = list.Get<VerticalLayout>();
    float height = layout->padding.y + layout->padding.w + kRoomBelowGiftRows;
    for (const auto& row : list.ChildList()) height += row->Size().y + layout->spacing;
    return height;
}

// Cards skip the lookup and get a cap of 0; the other types need an entry in the limits under
// their string name.
std::int64_t DailyGiftCap(GiftType type) {
    if (type == GiftType::Cards) return 0;
    return GameParams::Instance().GIFTS_LIMITS_TO_COLLECT.at(RequestManager::GiftTypeToString(type));
}

}  // namespace

REGISTER_CLASS(Gifts_Popup);

void Gifts_Popup::Awake() {
    exitBtn->onClick.Add(this, &Popup::Hide);
    // The handler tests its own flag, so a press does nothing while no friend on the tab can be
    // served.
    collectAndSendAllButton->onClick.Add(this, [this] {
        if (canCollectAndSendAll) UIManager::Instance().ShowLoading(CollectAndSendAll());
    });
    // The type is copied into the handler, because the loop's reference is gone by the time of a
    // click.
    for (const auto& page : pages)
        page.inactiveTab->onClick.Add(this, [this, type = page.type] { SetActiveTab(type); });
}

Task<> Gifts_Popup::OnShow() {
    SetupAllGifts();
    SetActiveTab(GiftType::Spins);
    Gifts::UpdateNotificationsNumber();
    return Popup::OnShow();
}

Task<> Gifts_Popup::UpdateGifts() {
    Log::Info("UPDATE GIFTS");
    co_await Gifts::GetGiftFriendsList(activeTab);
    // This redraws all pages, not just the fetched one; the others are filled again from their
    // earlier fetch.
    SetupAllGifts();
    UpdateCollectAndSendAllState();
    Gifts::UpdateNotificationsNumber();
}

void Gifts_Popup::SetupAllGifts() {
    // `items` is emptied before the rows go back to the pool, so `AddItem` starts a fresh list and
    // no row is returned twice.
    for (const auto& row : std::exchange(items, {})) DynamicPool::Instance().Return(row);
    for (const auto& page : pages) {
        UpdateNotifications(page);
        // A type that was fetched but has no friends still gets its invitation row, while a type
        // without a fetch gets no rows at all.
        if (Gifts::GiftsList->contains(page.type)) FillPage(page);
        FitPage(page);
    }
}

void Gifts_Popup::FillPage(const PageTab& page) {
    const auto list = page.pointer->GetPointer<Node>("Content");
    for (const auto& gift : Gifts::FriendsOf(page.type))
        AddItem(list, giftItemTemplate)->SetupItem(this, gift, page.type);
    AddItem(list, giftInviteItemTemplate)
        ->SetupItemAsInvite(Invites::Info().referralsCount > GameParams::Instance().INVITE_REWARD_LIMIT);
}

// Runs after the rows are in place, because the height is summed from them. Without friends the
// list takes the viewport's size around a central pivot; otherwise it hangs from the top edge and
// grows with its rows.
void Gifts_Popup::FitPage(const PageTab& page) {
    const auto list = page.pointer->GetPointer<Node>("Content");
    if (Gifts::FriendsOf(page.type).empty()) {
        list->SetAnchors({0, 0}, {1, 1});
        list->SetPivot({0.5f, 0.5f});
        list->SetSize(page.pointer->GetPointer<Node>("Viewport")->Size());
    } else {
        list->SetAnchors({0, 1}, {1, 1});
        list->SetPivot({0, 1});
        list->SetSizeDelta({0, HeightOfGiftRows(*list)});
    }
    // Scrolling is stopped before the position is reset, so that leftover motion doesn't carry the
    // list away from its start.
    page.pointer->GetPointer<ScrollView>("ScrollView")->StopMovement();
    list->SetAnchoredPosition({0, 0});
}

void Gifts_Popup::UpdateNotifications(const PageTab& page) {
    const int count = Gifts::GetNotificationsCount(page.type);
    page.pointer->GetPointer<Label>("NotificationText")->SetText(std::to_string(count));
    page.pointer->GetPointer<Node>("Notification")->SetActive(count > 0);
}

Ref<GiftItem> Gifts_Popup::AddItem(const Ref<Node>& container, const Ref<GiftItem>& source) {
    return items.emplace_back(DynamicPool::Instance().Get(source, container));
}

// A type without a page gives an index equal to the number of pages, and `at` then throws instead
// of reading past the end.
const Gifts_Popup::PageTab& Gifts_Popup::GetPage(GiftType type) const {
    return pages.at(std::ranges::find(pages, type, &PageTab::type) - pages.begin());
}

void Gifts_Popup::SetActiveTab(GiftType type) {
    // Set first, because both updates below read it.
    activeTab = type;
    UpdateCollectAndSendAllState();
    UpdateCapLabel();
    for (const auto& page : pages) {
        for (const auto* part : {"PageContent", "Tab_Active"})
            page.pointer->GetPointer<Node>(part)->SetActive(page.type == type);
    }
    collectAndSendAllButton->node->SetActive(type != GiftType::Cards);
}

// One friend in a state other than `CantSend` is enough to enable the button. An empty or
// unfetched list disables it.
void Gifts_Popup::UpdateCollectAndSendAllState() {
    const bool isUsable = std::ranges::any_of(Gifts::FriendsOf(activeTab), [](const FriendGiftsStatus& gift) {
        return gift.giftState != GiftState::CantSend;
    });
    canCollectAndSendAll = collectAndSendAllButton->interactable = isUsable;
    collectAndSendAllBounce->SetEnabled(isUsable);
    collectAndSendAllImage->sprite = isUsable ? collectAndSendEnabled : collectAndSendDisabled;
    collectAndSendAllButton->node->SetLocalScale(isUsable ? Vec3(1) : collectAndSendAllDisabledSize);
}

void Gifts_Popup::UpdateCapLabel() const {
    const auto collected = Gifts::DailyCollected->find(activeTab);
    // Without a fetched count the label keeps the text it had.
    if (collected == Gifts::DailyCollected->end()) return;
    const auto& page = GetPage(activeTab);
    page.pointer->GetPointer<Label>("CapLabel")
        ->SetText(fmt::format(fmt::runtime(page.collectedCounterFormat), collected->second, DailyGiftCap(activeTab)));
}

Task<> Gifts_Popup::CollectAndSendAll() {
    // The type is copied before the first wait, so the sending and the choice of effect below stay
    // with the tab that was open at the press.
    const auto type = activeTab;
    // The balances are noted before collecting, because the effect shows the difference to the
    // fetched total: 40 spins before and 52 after float up as "+12".
    const int spinsBefore = Inventory::Instance().Spins;
    const std::int64_t coinsBefore = Inventory::Instance().Coins;

    const auto result = co_await Gifts::CollectGiftFromAllFriends(type);
    co_await Gifts::SendGiftToAllFriends(type);
    sendSound.Play();
    co_await UpdateGifts();
    const InventoryUpdateTask update(InventoryFlags::spins | InventoryFlags::coins, true, false);
    const auto fetched = co_await update.updateTask;
    // `UpdateGifts` has stored the new daily count but doesn't touch this label.
    UpdateCapLabel();
    // A limit doesn't end the method: whatever was gained still gets its effect.
    ShowLimitNotice(result);

    if (type == GiftType::Spins && fetched->Spins > spinsBefore) {
        collectSound.Play();
        PlaySpinsFX(fetched->Spins - spinsBefore, collectAndSendAllButton->node->Position());
        update.ApplyToVisual();
    } else if (type == GiftType::Coins && fetched->Coins > coinsBefore) {
        collectSound.Play();
        // The update goes along with the effect here, whereas the spins branch applies it
        // directly.
        PlayCoinsFX(update, coinsAddDelay);
    } else {
        // A raid in the meantime can leave less than before. The total is the newest all the same, and an older
        // fetch must not be the last to set the counter.
        update.ApplyToVisual();
    }
}

Task<> Gifts_Popup::PlaySpinsFX(int count, Vec3 position) {
    const auto label = DynamicPool::Instance().Get(spinsParticle, content);
    label->SetText(fmt::format("+{}", count));
    label->node->SetPosition(position);
    // `start` is read after the label has been placed, and each step is computed from it, so
    // offsets don't add up. With a `spinPath` of (0, 200) and a y curve value of 0.5, the label is
    // 100 from its start.
    co_await TweenValue(this, 0, 1, spinPathDuration, [this, label, start = label->node->AnchoredPosition()](float v) {
        label->node->SetAnchoredPosition(start + spinPath * Vec2(spinXCurve.Evaluate(v), spinYCurve.Evaluate(v)));
        label->node->Get<CanvasGroup>()->alpha = spinAlpha.Evaluate(v);
    });
    // The label goes back to the pool after the tween, which still moves and fades it until then.
    DynamicPool::Instance().Return(label);
}

// Any other reason, an empty one included, counts as no limit.
bool Gifts_Popup::ShowLimitNotice(const CollectedGiftsResult& result) {
    if (result.giftsLimitReason == "REACHED_LIMIT") {
        Logger::LogError("Collect failed, limit is reached!");
        GiftsLimitPopup();
        return true;
    }
    if (result.giftsLimitReason == "SPINS_ARE_FULL") {
        Logger::LogError("Collect failed, spins limit is reached!");
        SpinsLimitPopup();
        return true;
    }
    return false;
}

void Gifts_Popup::CantSendPopup() {
    // Types other than Coins get the spins text.
    cantSendText->SetText(activeTab == GiftType::Coins ? cantSendCoinsText : cantSendSpinsText);
    ShowPopup(cantSendPopup);
}

void Gifts_Popup::GiftsLimitPopup() {
    giftsLimitText->SetText(activeTab == GiftType::Coins ? giftsLimitCoinsText : giftsLimitSpinsText);
    ShowPopup(giftsLimitPopup);
}

void Gifts_Popup::ShowPopup(const Ref<Node>& notice) {
    // This has to come before the new notice is stored. If the same notice is shown again, it
    // starts a shrink that would deactivate it at the end, which is why its tweens are killed
    // before it is activated and grown from 0.
    HideNotice();
    activePopup = notice;
    tapLocker->SetActive(true);
    KillTweens(notice);
    notice->SetActive(true);
    notice->SetLocalScale(0);
    popupShowTransition.Scale(notice, 1);
}

void Gifts_Popup::OnPointerClick(const PointerEvent&) { HideNotice(); }

void Gifts_Popup::HideNotice() {
    // The slot is cleared at once, so a second tap during the shrink finds nothing to hide.
    const auto notice = std::exchange(activePopup, nullptr);
    if (!notice) return;
    tapLocker->SetActive(false);
    KillTweens(notice);
    // The notice is deactivated when the shrink is complete; the tap cover is already gone by
    // then.
    popupHideTransition.Scale(notice, 0).OnComplete([notice] { notice->SetActive(false); });
}

}  // namespace Scripts
