#include "shop/offers/special_offer_visuals.h"

#include "backend/inventory/inventory_update_task.h"
#include "core/async/awaiters.h"
#include "shop/offers/special_offer_behaviour.h"
#include "shop/purchasing/purchase_manager.h"
#include "shop/purchasing/purchase_popups.h"
#include "shop/screen/shop_widget.h"
#include "ui/rewards/gift_particle_item.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {

constexpr float kOfferParticlesLifetime = 10;

void EndOfferPurchase() {
    const auto shop = Shop_Widget::Find();
    if (!shop) return;
    shop->OnBuySequenceEnd();
    UIManager::Instance().EndFader({});
}

}  // namespace

REGISTER_CLASS(SpecialOfferVisuals);

Task<bool> SpecialOfferVisuals::BeginPurchase(const ShopLot& lot) {
    UIManager::Instance().BeginFader(0);
    return PurchaseManager::Instance().Buy(lot, false);
}

void SpecialOfferVisuals::OnFailPurchase() {
    FailPurchase_Popup::Initialize()->Show();
    EndOfferPurchase();
}

// The popup closes into the pool, where a relogin does not reach it, while the rewards fly on the manager's canvas.
Task<> SpecialOfferVisuals::OnSuccessPurchase(std::function<Task<>()> onCloseSuccessPopup,
                                              std::vector<Reward> rewards) {
    co_await BelongTo(UIManager::Instance());
    // Once the popup has closed, the pool may hand it to another offer.
    const auto offer = offerBeh;
    const auto recordAtPurchase = offer->offerData;
    auto giveInputBack = Finally(EndOfferPurchase);
    if (onCloseSuccessPopup) co_await onCloseSuccessPopup();
    co_await GoToSlotMachine();

    std::vector<Ref<GiftParticle_Item>> particles;
    std::vector<Task<>> sequences;
    for (const auto& reward : rewards) {
        const auto particle = GiftParticle_Item::Create(reward, UIManager::Instance().RootCanvasTransform);
        particle->node->SetAnchoredPosition({0, 0});
        particle->SetupGift(reward);
        particles.push_back(particle);
        sequences.push_back(particle->RunApplySequence());
        co_await (waitForRewardSequence ? sequences.back() : Awaiters::DelaySeconds(itemsSequenceDelay));
    }
    giveInputBack.Release();

    // A record that the server has sent since counts this purchase already.
    auto& record = *offer->offerData;
    if (offer->offerData == recordAtPurchase) ++record.curCount;
    if (record.maxCount != 0 && record.curCount >= record.maxCount) offer->EndOffer();
    Settle(std::move(particles), WhenAll(sequences));
}

// A switch may be refused, and then the rewards fly where the player is.
Task<> SpecialOfferVisuals::GoToSlotMachine() {
    const Ref<UIManager> manager = UIManager::Instance();
    if (manager->currentScreen == UIScreen::Shop) {
        co_await manager->SwitchScreenBack();
        co_await NextFrame();
    }
    if (manager->currentScreen != UIScreen::Slotmachine) co_await manager->SwitchScreen(UIScreen::Slotmachine);
}

// The particles are the interface's, and the counters that the update fills too.
Task<> SpecialOfferVisuals::Settle(std::vector<Ref<GiftParticle_Item>> particles, Task<> allCredited) {
    co_await BelongTo(UIManager::Instance());
    const auto lifetime = Awaiters::DelaySeconds(kOfferParticlesLifetime);
    // A particle that landed after the server's totals would be counted on top of them.
    co_await allCredited;
    if (updateInventory) {
        using enum InventoryFlags;
        InventoryUpdateTask::Update(spins | coins | petsExpElixirVolume | petsPremiumFoodPacksCount, true, true);
    }
    co_await lifetime;
    for (const auto& particle : particles) Destroy(particle->node);
}

}  // namespace Scripts
