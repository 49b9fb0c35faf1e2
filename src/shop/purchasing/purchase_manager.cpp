/*
 * Takes a lot from the buy button to the server's verdict. A lot with a store product waits in
 * `currentProduct` while the store's sheet is up, and ProcessPurchase then matches the paid
 * purchase to it; a lot without one goes straight to the server. Both paths meet in
 * ConfirmWithServer, which also finishes the purchase with the store. A paid purchase that matches
 * no waiting order is recovered without callbacks. Init has to have been answered by the store
 * before anything can be bought.
 */
#include "shop/purchasing/purchase_manager.h"

#include "backend/graphql/pay_load.h"
#include "backend/hooks.h"
#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/state/game_params.h"
#include "core/state/game_state.h"
#include "core/state/inventory.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "shop/purchasing/purchase_analytics.h"
#include "shop/purchasing/purchase_popups.h"

namespace Scripts {

namespace {

/// The proof of purchase for a lot that has no store product.
constexpr auto kServerPricedToken = "some text";

/// Several items may share a store product, so the device remembers which one was meant.
std::string PendingItemKey(const std::string& productId) { return "PENDING_PURCHASE" + productId; }

/// Empty for a product that the game does not sell.
std::string ShopItemOfProduct(const std::string& productId) {
    // StartStorePurchase writes this entry before the sheet opens, and ConfirmWithServer deletes
    // it after the server's reply. Without it, the first item of the map that has this product id
    // is taken.
    auto remembered = platform::Current().preferences->GetString(PendingItemKey(productId));
    if (!remembered.empty()) return remembered;
    for (const auto& [shopItemId, storeIds] : GameParams::Instance().SHOP_ITEMS_MAP) {
        if (storeIds.android == productId) return shopItemId;
    }
    return {};
}

}  // namespace

REGISTER_CLASS(PurchaseManager);

void PurchaseManager::Order::Fail() const {
    if (onFailedPurchase) onFailedPurchase();
}

void PurchaseManager::Init() {
    InitProductIDs();
    InitializePurchasing();
}

void PurchaseManager::InitProductIDs() {
    for (const auto& [shopItemId, storeIds] : GameParams::Instance().SHOP_ITEMS_MAP) {
        // Items without a store id are left out, and a shared id is registered once: two items
        // with the same id add one product. As Init runs at every login, the check also keeps the
        // list from growing each time.
        if (!storeIds.android.empty() && std::ranges::count(products, storeIds.android) == 0) {
            products.push_back(storeIds.android);
        }
    }
}

void PurchaseManager::InitializePurchasing() {
    Logger::Log("PurchaseManager. InitializePurchasing()");
    // Makes a store callback out of a member function. The callback holds its own Ref to the
    // manager, and the generic parameters let one helper serve four handlers with different
    // arguments.
    const auto call = [self = Ref(this)](auto method) {
        return [self, method](const auto&... arguments) { ((*self).*method)(arguments...); };
    };
    platform::Current().store->Initialize(products, {.onInitialized = call(&PurchaseManager::OnInitialized),
                                                     .onInitializeFailed = call(&PurchaseManager::OnInitializeFailed),
                                                     .onPurchased = call(&PurchaseManager::ProcessPurchase),
                                                     .onPurchaseFailed = call(&PurchaseManager::OnPurchaseFailed)});
}

// Until this has stored a controller, BuyProductID fails every order at once and GetProductPrice
// answers "u-n".
void PurchaseManager::OnInitialized(std::shared_ptr<platform::StoreController> controller) {
    *m_StoreController = std::move(controller);
    Logger::Log("PurchaseManager. OnInitialized: PASS");
}

void PurchaseManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
    Logger::Log(fmt::format("PurchaseManager. OnInitializeFailed InitializationFailureReason:{}", EnumName(reason)));
}

// With the order gone, a payment that the store reports later finds no match in ProcessPurchase
// and takes the way through RecoverPurchase.
void PurchaseManager::OnRelogin() {
    currentProduct.reset();
    CancelTasks();
}

std::string PurchaseManager::GetProductPrice(std::string_view productId) const {
    const auto* product = IsInitialized() ? (*m_StoreController)->FindProduct(productId) : nullptr;
    return product && !product->priceText.empty() ? product->priceText : "u-n";
}

Guard PurchaseManager::HoldFocusLocker() { return RequestManager::RefreshFocusLockers->Hold("BUY_BUTTON"); }

Task<bool> PurchaseManager::Buy(const ShopLot& lot, bool applyToInventory) {
    // Both callbacks hold a copy of the same outcome, so whichever runs decides what the task
    // yields.
    const Completion<bool> outcome;
    BuyProductID(lot, applyToInventory, [outcome] { outcome.Complete(true); }, [outcome] { outcome.Complete(false); });
    return outcome.AsTask();
}

void PurchaseManager::BuyProductID(const ShopLot& lot, bool applyToInventory, Callback onSuccessPurchase,
                                   Callback onFailedPurchase) {
    Logger::Log("PurchaseManager. BuyProductID(). productId = " + lot.shopItemId);
    Order order{lot, applyToInventory, std::move(onSuccessPurchase), std::move(onFailedPurchase)};
    // Comes before the look at the store id, so a lot that is priced by the server also needs the
    // store to be initialized.
    if (!IsInitialized()) {
        order.Fail();
    } else if (lot.androidId.empty()) {
        // No purchase is passed, so ConfirmWithServer sends the fixed token, and the success popup
        // and the analytics event are left out.
        RemoteShopPurchase(std::nullopt, std::move(order));
    } else {
        StartStorePurchase(std::move(order));
    }
}

void PurchaseManager::StartStorePurchase(Order order) {
    const auto* product = (*m_StoreController)->FindProduct(order.lot.androidId);
    if (!product || !product->availableToPurchase) {
        Logger::Log(product ? "BuyProductID: FAIL. product.availableToPurchase = False"
                            : "BuyProductID: FAIL. product is null");
        Logger::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return order.Fail();
    }
    Logger::Log(fmt::format("Purchasing product asychronously: '{}'", product->id));
    // Saved before the sheet opens, so that a payment which arrives only after a restart can still
    // be traced to the item that was meant.
    auto& preferences = *platform::Current().preferences;
    preferences.SetString(PendingItemKey(product->id), order.lot.shopItemId);
    preferences.Save();
    // Has to be in place before the purchase is initiated, because the store's answer is matched
    // against it.
    currentProduct = std::move(order);
    (*m_StoreController)->InitiatePurchase(*product);
}

void PurchaseManager::ProcessPurchase(const platform::StorePurchase& purchase) {
    Logger::Log("PurchaseManager. ProcessPurchase()");
    // The ids must agree as well: a purchase left over from an earlier run may arrive while the
    // sheet for another product is up, and must not settle that order.
    if (currentProduct && currentProduct->lot.androidId == purchase.product.id) {
        Logger::Log("PurchaseManager. A store purchase has arrived");
        // The order is taken out before the server is asked, so it can be settled only once. If
        // the store reports the same product again meanwhile, that purchase goes to recovery.
        auto order = std::move(*currentProduct);
        currentProduct.reset();
        RemoteShopPurchase(purchase, std::move(order));
    } else {
        RecoverPurchase(purchase);
    }
}

void PurchaseManager::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) {
    Logger::Log(
        fmt::format("PurchaseManager.OnPurchaseFailed: id = {}, failureReason = {}", product.id, EnumName(reason)));
    FailedPurchaseAnalytics(product, reason);
    // The field is cleared before the callback runs, so a callback that starts another purchase
    // does not lose its new order. A failure with no order waiting is still reported to analytics,
    // but calls nobody.
    if (const auto order = std::exchange(currentProduct, std::nullopt)) order->Fail();
}

// The buyer's callback runs after the success popup's task has finished, so whatever the callback
// shows does not compete with that popup. The arguments are taken by value because the coroutine
// outlives the call that started it.
Task<> PurchaseManager::RemoteShopPurchase(std::optional<platform::StorePurchase> purchase, Order order) {
    if (!co_await ConfirmWithServer(purchase, order.lot.shopItemId, order.applyToInventory)) {
        order.Fail();
        co_return;
    }
    if (purchase) co_await SuccessPurchase_Popup::Initialize()->TaskToRun();
    if (order.onSuccessPurchase) order.onSuccessPurchase();
    if (purchase) SuccessPurchaseAnalytics(*purchase);
    Logger::Log("PurchaseManager." + order.lot.shopItemId + " Validated and Buyed!");
}

Task<> PurchaseManager::RecoverPurchase(platform::StorePurchase purchase) {
    // The login's own inventory reply could otherwise arrive later, and hide what was bought.
    co_await WaitUntil([] { return *GameState::IsGameLoaded; });
    const auto shopItemId = ShopItemOfProduct(purchase.product.id);
    // Returning here leaves the purchase unfinished, so it stays with the store.
    if (shopItemId.empty()) {
        Logger::Log(fmt::format("PurchaseManager. FAIL. Unrecognized product: '{}'", purchase.product.id));
        co_return;
    }
    // The purchase is applied to the inventory, whatever the first buyer asked for, since no
    // caller is left to add the rewards. A failure ends quietly for the same reason.
    if (!co_await ConfirmWithServer(purchase, shopItemId, true)) co_return;
    BackendHooks::Get().ShowCoins(Inventory::Instance().Coins);
    SuccessPurchaseAnalytics(purchase);
}

// There are three ends. A request that throws yields false and leaves both the store's purchase
// and the remembered item for a later try. A reply with an error also yields false, but it is an
// answer, so the purchase is finished and reported as failed. A reply without an error yields
// true.
Task<bool> PurchaseManager::ConfirmWithServer(std::optional<platform::StorePurchase> purchase, std::string shopItemId,
                                              bool applyToInventory) {
    const std::string token = purchase ? purchase->receipt : kServerPricedToken;
    const auto request = RequestManager::Instance().ShopPurchase(token, shopItemId, applyToInventory);
    try {
        co_await request;
    } catch (const std::exception&) {
        // The reply says neither yes nor no, so a paid purchase stays with the store.
        Logger::LogException(std::current_exception());
        co_return false;
    }
    // The store hands an unfinished purchase over again at the next start, so finish it only once the server has it.
    if (purchase) {
        (*m_StoreController)->CompletePurchase(*purchase);
        // Kept until now because a purchase that is handed over again needs it to find its item.
        platform::Current().preferences->DeleteKey(PendingItemKey(purchase->product.id));
    }
    // Read only after the purchase has been finished, so one that the server refused is not handed
    // over again at each start.
    const auto error = request.Result().AnyError();
    if (!error) co_return true;
    if (purchase) FailedPurchaseAnalytics(purchase->product, platform::PurchaseFailureReason::ProductUnavailable);
    Logger::Log("PurchaseManager.Fail validate purchase by server: " + *error);
    co_return false;
}

}  // namespace Scripts
