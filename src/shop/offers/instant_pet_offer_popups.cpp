/*
 * Sells pet experience and pet food, with one block for each instant lot. Every showing rebuilds
 * the blocks from GetGoods(), which is where the two popups differ: it names the lots, the
 * inventory field to update after a purchase and a prefix for the log. A click on a block enters
 * the base popup's purchase, which calls back here to disable and enable the blocks and to finish
 * a successful one.
 */
#include "shop/offers/instant_pet_offer_popups.h"

#include "backend/hooks.h"
#include "backend/inventory/inventory_update_task.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "shop/purchasing/purchase_manager.h"
#include "shop/purchasing/purchase_popups.h"

namespace Scripts {

REGISTER_CLASS(ShopBlockPetInstant);
REGISTER_CLASS(InstantOfferPetExp_Popup);
REGISTER_CLASS(InstantOfferPetFood_Popup);

void ShopBlockPetInstant::Initialize(const ShopLot& lot, const Sprite& icon, std::function<void()> onBuyClicked) {
    iconImage->sprite = icon;
    rewardText->SetText(fmt::format("+ {}", lot.count));
    priceText->SetText(PurchaseManager::Instance().GetProductPrice(lot.androidId));
    buyButton->onClick.Add(this, std::move(onBuyClicked));
}

// The popup is pooled, and the catalogue changes with every village.
Task<> InstantOfferPet_Popup::OnShow() {
    FillBlocks();
    FitContent();
    return Popup::OnShow();
}

void InstantOfferPet_Popup::FillBlocks() {
    // The list is emptied first, so that blocks.size() counts from zero again when the icons are
    // chosen below.
    for (const auto& block : std::exchange(blocks, {})) DestroyImmediate(block->node);
    const auto goods = GetGoods();
    for (const auto& lot : goods.lots) {
        Logger::Log(fmt::format("{}id = {}, iosPurchaseId = {}, androidPurchaseId = {}, count = {}", goods.logPrefix,
                                lot.shopItemId, lot.iosId, lot.androidId, lot.count));
        // The size is the index of the block about to be added. Lots beyond the last icon share
        // it: with three icons, the fifth lot gets min(4, 2), which is icon 2. At least one icon
        // is needed, or at() throws.
        const auto& icon = icons.at(std::min(blocks.size(), icons.size() - 1));
        // The click handler keeps its own copy of the lot, since goods is gone once this method
        // returns.
        blocks.emplace_back(Instantiate(blockTemplate, contentParent))->Initialize(lot, icon, [this, lot] {
            Logger::Log("Buy instant food productID = " + lot.shopItemId);
            Buy(lot);
        });
    }
}

void InstantOfferPet_Popup::FitContent() const {
    const float ratio = contentScale->Size().x / node->Size().x;
    if (widthRate > ratio) contentScale->SetLocalScale(widthRate / ratio);
}

void InstantOfferPet_Popup::OnBuyingChanged(bool isBuying) {
    for (const auto& block : blocks) isBuying ? block->Disable() : block->Enable();
}

// Each step waits for the one before, so the offer hides only after the confirmation is done. An
// exception skips the steps that remain, hiding included.
Task<> InstantOfferPet_Popup::OnSuccessPurchase() {
    try {
        co_await InventoryUpdateTask::Update(GetGoods().field, true, false);
        BackendHooks::Get().RefreshPetButtons();
        co_await SuccessPurchase_Popup::Initialize()->TaskToRun();
        co_await Hide();
    } catch (const std::exception& error) {
        Logger::LogError(fmt::format("Error instant food purchase! {}", error.what()));
        FailPurchase_Popup::Initialize()->Show();
    }
}

InstantOfferPet_Popup::Goods InstantOfferPetExp_Popup::GetGoods() const {
    return {Inventory::Instance().currentShop.shopInstantPetExp, InventoryFlags::petsExpElixirVolume, ""};
}

InstantOfferPet_Popup::Goods InstantOfferPetFood_Popup::GetGoods() const {
    return {Inventory::Instance().currentShop.shopInstantPetFood, InventoryFlags::petsPremiumFoodPacksCount,
            "Instant pet food. "};
}

}  // namespace Scripts
