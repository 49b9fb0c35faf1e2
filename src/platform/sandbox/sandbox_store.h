/*
 * One object fills both roles of the store interface: the Store that is initialised with product
 * ids, and the StoreController through which those products are then found, bought and completed.
 * Since it can hand out shared pointers to itself, it has to be owned by a shared_ptr before it
 * does so.
 */
#pragma once

#include "platform/sandbox/sandbox_api.h"
#include "platform/store.h"

namespace platform {

/// Sells the local server's products for nothing, against receipts that the server signs.
class SandboxStore final : public Store, public StoreController, public std::enable_shared_from_this<SandboxStore> {
public:
    explicit SandboxStore(SandboxApi api) : api(std::move(api)) {}

    void Initialize(std::vector<std::string> productIds, StoreListener newListener) override;

    const StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const StoreProduct& product) override;
    void CompletePurchase(const StorePurchase& purchase) override;

private:
    void Open(const std::vector<std::string>& productIds, const nlohmann::json& catalogue);
    void Pay(const StoreProduct& product);
    void Deliver(const nlohmann::json& order) const;

    SandboxApi api;
    StoreListener listener;
    std::vector<StoreProduct> products;
};

}  // namespace platform
