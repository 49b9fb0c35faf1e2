/*
 * Runs a test store whose catalogue and orders come from the server. A purchase goes from the
 * sheet to Pay, which stores the order before handing it to the listener. The order stays stored
 * until CompletePurchase removes it, and Open delivers what is left again. The listener can
 * therefore meet the same transaction more than once and has to complete it to end that.
 */
#include "platform/sandbox/sandbox_store.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/credential_store.h"
#include "platform/services.h"
#include "platform/sheet.h"

namespace platform {

namespace {

// Whoever holds a receipt can redeem it, so they are kept with the secrets.
constexpr auto kUnfinishedOrdersName = "SANDBOX_STORE_UNFINISHED_ORDERS";

/// The server's replies, by transaction id.
nlohmann::json ReadUnfinishedOrders() {
    // With exceptions off, text that cannot be parsed gives a discarded value. Anything but an
    // object counts as having no orders.
    auto orders =
        nlohmann::json::parse(Current().credentials->Read(kUnfinishedOrdersName).value_or(""), nullptr, false);
    return orders.is_object() ? orders : nlohmann::json::object();
}

void WriteUnfinishedOrders(const nlohmann::json& orders) {
    if (orders.empty()) return Current().credentials->Delete(kUnfinishedOrdersName);
    Current().credentials->Write(kUnfinishedOrdersName, orders.dump());
}

// An id that the catalogue lacks still gives a product, with the id alone and not marked as
// available, so `products` keeps one entry for each requested id.
StoreProduct LookUpInCatalogue(const nlohmann::json& catalogue, const std::string& id) {
    for (const auto& entry : catalogue) {
        if (entry.at("id").get<std::string>() != id) continue;
        return {id, true, entry.at("title"), entry.at("priceText"), entry.at("price"), entry.at("currency")};
    }
    return {.id = id};
}

}  // namespace

void SandboxStore::Initialize(std::vector<std::string> productIds, StoreListener newListener) {
    listener = std::move(newListener);
    api.Get(
        "/store/products",
        [this, ids = std::move(productIds)](const nlohmann::json& reply) { Open(ids, reply.at("products")); },
        [this](const std::string&) {
            listener.onInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        });
}

void SandboxStore::Open(const std::vector<std::string>& productIds, const nlohmann::json& catalogue) {
    products.clear();
    for (const auto& id : productIds) products.push_back(LookUpInCatalogue(catalogue, id));
    // One available product is enough to open: of three ids, two may be unknown. An empty list of
    // ids fails here too. Stored orders are then left for a later Initialize.
    if (std::ranges::none_of(products, &StoreProduct::availableToPurchase)) {
        return listener.onInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    }
    // The listener gets the store before the old orders, so it can complete them as they arrive.
    // shared_from_this needs the store to be owned by a shared_ptr.
    listener.onInitialized(shared_from_this());
    // Loops over a copy of its own, so CompletePurchase may change the stored orders during a
    // delivery.
    for (const auto& order : ReadUnfinishedOrders()) Deliver(order);
}

// The pointer leads into `products` and is no longer valid once Open fills the list again.
const StoreProduct* SandboxStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}

void SandboxStore::InitiatePurchase(const StoreProduct& product) {
    // The product is captured by value because the sheet is answered after this call has returned,
    // when the caller's reference may be gone.
    const auto cancel = [this, product] { listener.onPurchaseFailed(product, PurchaseFailureReason::UserCancelled); };
    Current().sheets->Show({
        .name = "Store_Sheet",
        .title = product.title,
        .message = "This is a test purchase. No money moves, and you will not be charged.",
        .choices = {{"Buy", "Buy for " + product.priceText, SheetChoice::Style::Primary,
                     [this, product] { Pay(product); }},
                    {"Cancel", "Cancel", SheetChoice::Style::Dismiss, cancel}},
    });
}

void SandboxStore::Pay(const StoreProduct& product) {
    const auto keepAndDeliver = [this](const nlohmann::json& order) {
        auto orders = ReadUnfinishedOrders();
        orders[order.at("transactionId").get<std::string>()] = order;
        // Storing must come before Deliver. If the app stops in between, the order is delivered at
        // a later start; and if the listener completes the purchase at once, there is an entry to
        // erase. Stored afterwards, a completed order would come back.
        WriteUnfinishedOrders(orders);
        Deliver(order);
    };
    api.Post("/store/purchase", {{"productId", product.id}}, keepAndDeliver, [this, product](const std::string&) {
        listener.onPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
    });
}

void SandboxStore::Deliver(const nlohmann::json& order) const {
    const std::string id = order.at("productId");
    // A stored order may be for a product that is not in the current list; it is then delivered
    // with the id alone.
    const auto* product = FindProduct(id);
    listener.onPurchased({product ? *product : StoreProduct{.id = id}, order.at("transactionId"), order.at("receipt")});
}

void SandboxStore::CompletePurchase(const StorePurchase& purchase) {
    auto orders = ReadUnfinishedOrders();
    // Erasing an id that is not there does nothing, so completing a purchase twice has no further
    // effect.
    orders.erase(purchase.transactionId);
    WriteUnfinishedOrders(orders);
}

}  // namespace platform
