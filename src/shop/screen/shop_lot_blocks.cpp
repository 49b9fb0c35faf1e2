/*
 * Fills the shop's cells with lots from the inventory's current shop and plays what follows a
 * purchase. Coins and spins wait for the success popup, then fly from the bought cell to the
 * shop's counter. A pet pack instead refreshes the pet fields, leaves the shop and plays a
 * particle effect. The sequences reach the counters and the back button through `shop`, which
 * Shop_Widget hands to its blocks during their setup.
 */
#include "shop/screen/shop_lot_blocks.h"

#include "backend/inventory/inventory_update_task.h"
#include "core/async/awaiters.h"
#include "core/format/int_extension.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "engine/controls/layout.h"
#include "engine/particles/particle_system.h"
#include "shop/screen/shop_widget.h"
#include "ui/controls/counter.h"
#include "ui/controls/item_pointer.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(ShopBlock_Coins);
REGISTER_CLASS(ShopBlock_Spins);
REGISTER_CLASS(ShopBlock_PetPack);

void ShopItemsBlock::SetupItem(ItemPointer& item, std::size_t i, const Action& onBuy) {
    const auto& lot = GetItemsData()[i];
    SetupLot(item, i, lot, IntExtension::CutCountFormat(lot.count), onBuy);
    item.GetPointer<Label>("RewardCounter")->color = rewardCounterColor;
    // There must be an inscription for each lot, since `at` throws when the list is shorter.
    SetItemText(item, "Inscription", inscription.at(i));
}

// Three columns and two rows that fill the container exactly.
void ShopItemsBlock::ArrangeCells(Vec2 cellSize) {
    const float width = container->Size().x;
    const float height = width * contentHeightRatio;
    container->SetSize({width, height});
    const auto grid = container->Get<GridLayout>();
    grid->cellSize = cellSize;
    // The spare width is split over two gaps and the spare height goes into one. At width 1000 and
    // ratio 0.7, cells of 300 by 330 get gaps of (1000 - 900) / 2 = 50 and 700 - 660 = 40.
    grid->spacing = {(width - 3 * cellSize.x) / 2, height - 2 * cellSize.y};
}

// The lot travels on by value, so a sequence still has its count after the popup, whatever has
// become of the shop's list by then.
Task<> ShopItemsBlock::OnSuccess(std::size_t i, ShopLot lot) { return SucessSequence(items[i]->node, std::move(lot)); }

void ShopItemsBlock::FlyToCounter(const Ref<Node>& cell, const Ref<Counter>& counter, std::int64_t add,
                                  std::string sound) const {
    const auto runCounter = [counter, add] { counter->AddCounter(add); };
    shop->RunFlySymbol(cell, counter->node, flySymbolsCount, flySymbolsDelay, flySymbolSource, runCounter,
                       std::move(sound));
}

const std::vector<ShopLot>& ShopBlock_Coins::GetItemsData() const {
    return Inventory::Instance().currentShop.shopCoins;
}

Task<> ShopBlock_Coins::SucessSequence(Ref<Node> cell, ShopLot lot) {
    co_await ShopSuccessPopup();
    // The HUD's coin widget is given the inventory's total, while the shop's own counter is only
    // raised by the lot's count.
    UIManager::GetWidget<CoinsCounter_Widget>(UIWidget::Coins_Widget)->SetInventoryCoins(Inventory::Instance().Coins);
    FlyToCounter(cell, shop->coinsCounter, lot.count, "sfx_common_coins_fly");
}

const std::vector<ShopLot>& ShopBlock_Spins::GetItemsData() const {
    return Inventory::Instance().currentShop.shopSpins;
}

Task<> ShopBlock_Spins::SucessSequence(Ref<Node> cell, ShopLot lot) {
    co_await ShopSuccessPopup();
    FlyToCounter(cell, shop->spinsCounter, lot.count, "sfx_common_spins_fly");
}

void ShopItemsBlockDouble::SetupItem(ItemPointer& item, std::size_t i, const Action& onBuy) {
    const auto& lot = GetItemsData()[i];
    SetupLot(item, i, lot, IntExtension::CutCountFormat(lot.count) + " food", onBuy);
    // The second amount is the experience: a `count2` of 1500 reads "1,500 xp".
    SetItemText(item, "RewardCounter (1)", fmt::format("{} xp", fmt::group_digits(lot.count2)));
}

const std::vector<ShopLotDouble>& ShopBlock_PetPack::GetItemsData() const {
    return Inventory::Instance().currentShop.shopPetPack;
}

Task<> ShopBlock_PetPack::SuccessSequence() {
    using enum InventoryFlags;
    constexpr auto kPetFields = petsExpElixirVolume | petsPremiumFoodPacksCount | petsLastDailyFeedTs;
    // The popup and the inventory request run side by side, and the shop is left only once both
    // are done.
    co_await WhenAll({ShopSuccessPopup(), InventoryUpdateTask::Update(kPetFields, true, false)});
    // The player may have left while the server was answering, and "back" would then lead into the shop.
    if (UIManager::Instance().currentScreen == UIScreen::Shop) shop->OnBackButton([this] { PlayFx(); });
}

Task<> ShopBlock_PetPack::PlayFx() {
    // The hold lives in the coroutine's frame, so it lasts through the delay below and ends only
    // after the effect has gone back to the pool.
    const auto showing = Hold(shop->isShowingParticles);
    const auto& manager = UIManager::Instance();
    const auto slotMachine = manager.Roots.at(UIManager::Section::SlotMachine)->root;
    const auto effect = DynamicPool::Instance().Get(
        FX_Shop_FoodExp, slotMachine->IsActive() ? slotMachine : manager.RootCanvasTransform);
    const auto particles = effect->Get<ParticleSystem>();
    particles->Play();
    fxSound.Play();
    co_await Awaiters::DelaySeconds(particles->duration);
    DynamicPool::Instance().Return(effect);
}

}  // namespace Scripts
