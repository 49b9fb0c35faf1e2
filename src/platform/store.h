#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

namespace platform {

BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable)
BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled)

/// Something that can be bought again and again.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    std::string title;
    std::string priceText;
    double price = 0;
    std::string isoCurrencyCode;
};

struct StorePurchase {
    StoreProduct product;
    std::string transactionId;
    /// The proof of payment. Never log it.
    std::string receipt;
};

/// The store once it knows the game's products.
class StoreController {
public:
    virtual ~StoreController() = default;

    /// Null for an id that was not registered.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    /// Exactly one of the listener's `onPurchased` and `onPurchaseFailed` follows.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    /// Until this is called, the purchase is handed over again after every initialisation.
    virtual void CompletePurchase(const StorePurchase& purchase) = 0;
};

struct StoreListener {
    std::function<void(std::shared_ptr<StoreController>)> onInitialized;
    std::function<void(InitializationFailureReason)> onInitializeFailed;
    std::function<void(const StorePurchase&)> onPurchased;
    std::function<void(const StoreProduct&, PurchaseFailureReason)> onPurchaseFailed;
};

/// The phone's in-app purchase service.
class Store {
public:
    virtual ~Store() = default;

    /// Replaces the products and the listener of an earlier call.
    virtual void Initialize(std::vector<std::string> productIds, StoreListener listener) = 0;
};

}  // namespace platform
