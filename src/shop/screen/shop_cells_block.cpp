/*
 * Fills six cells with the catalogue's lots and runs a purchase from the tap to its popup.
 * Subclasses supply the lots, the layout and what follows a success, and call SetupLot for the
 * parts that cells share. The shop's `IsBuySequenceEnd` keeps purchases from overlapping, and
 * OnBuyClick reports the end of the sequence back to the shop.
 */
#include "shop/screen/shop_cells_block.h"

#include "backend/request_manager.h"
#include "core/async/awaiters.h"
#include "core/async/button_awiter.h"
#include "shop/purchasing/purchase_manager.h"
#include "shop/screen/shop_widget.h"
#include "ui/controls/item_pointer.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {
constexpr float kOnlinePollSeconds = 0.2f;
constexpr std::size_t kThirdCell = 2;
constexpr std::size_t kSixthCell = 5;
}  // namespace

void ShopCellsBlock::SetupItems(const Action& onAnyBuyClick) {
    // Counts the cells that still exist, so if even one has been destroyed, all six are made anew.
    // Otherwise the cells are reused at each visit.
    if (std::cmp_not_equal(std::ranges::count_if(items, [](const auto& item) { return !!item; }), itemsCount)) {
        ClearItems();
        while (items.size() < itemsCount) items.push_back(Instantiate(itemSource, container));
    }
    // On a canvas 1000 wide, a share of 0.2 plus 10 pixels makes a cell 210 wide; a source cell of
    // 300 is then scaled by 0.7.
    const float cellWidth = UIManager::Instance().RootCanvasTransform->Size().x * itemWidthScreen + itemWidthPixel;
    const float scale = cellWidth / itemSource->node->Size().x;
    for (std::size_t i = 0; i < itemsCount; ++i) {
        const bool hasLot = i < CountLots();
        items[i]->node->SetActive(hasLot);
        if (hasLot) SetupItem(*items[i], i, onAnyBuyClick);
        items[i]->GetPointer<Node>("ScaleContainer")->SetLocalScale(scale);
    }
    // Subclasses arrange the cells before the container's size is read for the block's height. A
    // container 600 high at -50, with a bottom space of 40, makes the block 690 high.
    ArrangeCells(itemSource->node->Size() * scale);
    node->SetSize({node->Size().x, bottomSpace + container->Size().y - container->AnchoredPosition().y});
}

void ShopCellsBlock::ClearItems() {
    for (const auto& item : std::exchange(items, {})) {
        if (item) DestroyImmediate(item->node);
    }
}

void ShopCellsBlock::SetupLot(ItemPointer& item, std::size_t i, const ShopLot& lot, const std::string& rewardCounter,
                              const Action& onBuy) {
    SetItemText(item, "RewardCounter", rewardCounter);
    // `at` throws when there are fewer pictures than lots shown, so `rewardLabels` needs one for
    // each cell in use.
    SetItemLabel(item, "RewardLabel", rewardLabels.at(i));
    item.GetPointer<Image>("RewardLabel")->SetNativeSize();
    SetItemLabel(item, "TagLabel", i == kThirdCell ? thirdTagLabel : i == kSixthCell ? sixthTagLabel : Sprite());
    SetItemText(item, "TagText", i == kThirdCell ? thirdTag : i == kSixthCell ? sixthTag : "");
    SetItemText(item, "PriceText", PurchaseManager::Instance().GetProductPrice(lot.androidId));

    auto& onClick = item.GetPointer<Button>("BuyButton")->onClick;
    // The cells outlive a visit, so the handler from the last setup has to go, or one tap would
    // buy twice.
    onClick.RemoveAll(this);
    onClick.Add(this, [this, i, lot, onBuy] {
        // Drops taps while a purchase is under way. PurchaseManager leaves it to its callers to
        // prevent a second one.
        if (!shop->IsBuySequenceEnd) return;
        onBuy();
        OnBuyClick(i, lot);
    });
}

void ShopCellsBlock::SetItemText(ItemPointer& item, const std::string& name, const std::string& text) {
    const auto label = item.GetPointer<Label>(name);
    label->node->SetActive(!text.empty());
    label->SetText(text);
}

void ShopCellsBlock::SetItemLabel(ItemPointer& item, const std::string& name, const Sprite& sprite) {
    const auto image = item.GetPointer<Image>(name);
    image->node->SetActive(static_cast<bool>(sprite));
    image->sprite = sprite;
}

Task<> ShopCellsBlock::OnBuyClick(std::size_t i, ShopLot lot) {
    // Runs on whichever way the coroutine ends, so a failure or an exception does not leave the
    // shop's buttons blocked.
    auto reopenShop = Finally([this] { shop->OnBuySequenceEnd(); });
    const auto locker = PurchaseManager::HoldFocusLocker();
    const bool isBought = co_await PurchaseManager::Instance().Buy(lot, true);
    while (!*RequestManager::IsOnline) co_await Awaiters::DelaySeconds(kOnlinePollSeconds);
    // Reached only with the connection back, so neither outcome is shown while offline.
    if (isBought) {
        shop->OnSuccess();
        if (ReopensShopEarly()) reopenShop.Release();
        co_await OnSuccess(i, lot);
    } else {
        co_await Shop_Widget::ShopFailPopup();
    }
}

Task<> ShopCellsBlock::ShopSuccessPopup() {
    const auto dim = popupContainer->Find("Background")->Get<Image>();
    // The container is shared with the other blocks, so their popups are hidden and only the
    // dimming and this block's own popup stay.
    for (const auto& child : popupContainer->Children())
        child->SetActive(child == dim->node || child == popupPointer->node);
    // The dimming starts transparent and fades to the alpha it had. That alpha is put back at the
    // end, because the next popup reads its target from the same image and would otherwise find 0.
    const float bg_alpha = std::exchange(dim->color.a, 0);
    const auto close = Finally([this, dim, bg_alpha] {
        popupContainer->SetActive(false);
        dim->color.a = bg_alpha;
    });

    shop->popupOpen.Play();
    popupContainer->SetActive(true);
    popupPointer->node->SetLocalScale(0);
    // The button is listened to from the start, so a tap during the opening animation counts, but
    // closing waits until both are done.
    co_await WhenAll(
        {AnimatePopup(popupShow, dim, bg_alpha, 1), ButtonAwiter(popupPointer->GetPointer<Button>("OkButton"))});
    shop->popupClose.Play();
    co_await AnimatePopup(popupHide, dim, 0, 0);
}

Task<> ShopCellsBlock::AnimatePopup(const TweenTransition& transition, const Ref<Image>& dim, float alpha,
                                    float scale) const {
    return WhenAll({transition.Fade(dim, alpha).AsTask(), transition.Scale(popupPointer->node, scale).AsTask()});
}

}  // namespace Scripts
