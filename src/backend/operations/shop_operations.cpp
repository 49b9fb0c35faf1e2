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
    // A refused receipt would be refused again, but one that never arrived has been paid for and must be retried.
    StringPayLoad reply{
        {co_await Send(Compose("ShopPurchase", kMutation, purchase), "ShopPurchase", false, IsFinalRefusal)}};
    if (const auto error = reply.AnyError()) {
        Logger::LogError(*error);
        co_return reply;
    }
    reply.ReadSingleResult();
    if (!reply.result.starts_with('{')) throw JsonError("The reply to a purchase holds no inventory");
    if (applyToInventory) MergeJson(reply.result, Inventory::Instance());
    co_return reply;
}

}  // namespace Scripts
