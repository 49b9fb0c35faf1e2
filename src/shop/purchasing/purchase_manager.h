#pragma once

#include "core/prelude.h"
#include "core/records/shop_lot.h"
#include "core/singleton/singleton.h"
#include "platform/store.h"

namespace Scripts {

/// Every purchase goes through here: to the store when the lot has a product there, then to the server.
class PurchaseManager : public Singleton<PurchaseManager, DontDestroyOnLoad> {
public:
    using Callback = std::function<void()>;

    /// The store's ids of the products to register.
    std::vector<std::string> products;
    FIELDS(products)

    /// Registers the products of the game's parameters with the store, which answers later. Due at every login.
    void Init();
    bool IsInitialized() const { return *m_StoreController != nullptr; }
    /// Drops the purchase in progress without a callback. If it has been paid, the next login is handed it again.
    void OnRelogin();

    /// Exactly one of the callbacks follows, unless a relogin comes first; either may be empty. The caller keeps a
    /// second purchase from starting meanwhile.
    void BuyProductID(const ShopLot& lot, bool applyToInventory, Callback onSuccessPurchase, Callback onFailedPurchase);
    /// The same for a flow: yields whether the lot was bought.
    Task<bool> Buy(const ShopLot& lot, bool applyToInventory);
    /// The store's sheet takes the focus and gives it back. Buyers hold this so that the inventory is not reloaded
    /// then.
    static Guard HoldFocusLocker();

    /// The store's own text, or "u-n" while it has none.
    std::string GetProductPrice(std::string_view productId) const;

private:
    struct Order {
        ShopLot lot;
        bool applyToInventory = false;
        Callback onSuccessPurchase;
        Callback onFailedPurchase;

        void Fail() const;
    };

    void InitProductIDs();
    void InitializePurchasing();
    void StartStorePurchase(Order order);

    void OnInitialized(std::shared_ptr<platform::StoreController> controller);
    void OnInitializeFailed(platform::InitializationFailureReason reason);
    void ProcessPurchase(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason);

    Task<> RemoteShopPurchase(std::optional<platform::StorePurchase> purchase, Order order);
    /// For a purchase that nobody waits for: one that was paid before a restart or a relogin.
    Task<> RecoverPurchase(platform::StorePurchase purchase);
    /// Yields whether the server accepted it.
    Task<bool> ConfirmWithServer(std::optional<platform::StorePurchase> purchase, std::string shopItemId,
                                 bool applyToInventory);

    static inline PerRun<std::shared_ptr<platform::StoreController>> m_StoreController;
    /// The order whose sheet is up.
    std::optional<Order> currentProduct;
};

}  // namespace Scripts
