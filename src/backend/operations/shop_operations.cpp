#include "backend/inventory/inventory_update_task.h"
#include "backend/operations/request.h"
#include "backend/records/offers.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"

namespace Scripts {

Task<std::vector<std::shared_ptr<SpecialOfferPayload>>> RequestManager::GetShopSpecialOffers(
    SpecialOfferPlace specialOfferPlace) {
    auto offers = co_await Ask<std::vector<std::shared_ptr<SpecialOfferPayload>>>(
        "PrepareShopSpecialOffers", kMutation, {{"offerPlace", EnumName(specialOfferPlace)}});
    std::erase(offers, nullptr);
    co_return offers;
}

Task<StringPayLoad> RequestManager::ShopPurchase(std::string purchaseToken, std::string itemId, bool applyToInventory) {
    const Variables purchase{{"platform", "android"}, {"token", purchaseToken}, {"shopItemId", itemId}};
    const int serial = InventoryUpdateTask::NextSerial();
    // A refused receipt would be refused again, but one that never arrived has been paid for and must be retried.
    StringPayLoad reply{
        {co_await Send(Compose("ShopPurchase", kMutation, purchase), "ShopPurchase", false, IsFinalRefusal)}};
    if (const auto error = reply.AnyError()) {
        Logger::LogError(*error);
        co_return reply;
    }
    reply.ReadSingleResult();
    if (!reply.result.starts_with('{')) throw JsonError("The reply to a purchase holds no inventory");
    if (!applyToInventory) co_return reply;
    // The reply holds the balances as they were when the server took the purchase. A fetch that went out before that
    // and lands later would take the purchase back, and one that went out after it already holds it.
    using enum InventoryFlags;
    if (InventoryUpdateTask::ClaimValues(serial, coins | spins | petsExpElixirVolume | petsPremiumFoodPacksCount)) {
        MergeJson(reply.result, Inventory::Instance());
    } else {
        co_await GetInventory();
    }
    co_return reply;
}

}  // namespace Scripts
