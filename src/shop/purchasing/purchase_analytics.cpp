/*
 * Reports the end of a store purchase to analytics, either as a success or as a failure with its
 * reason. Both events give the product's price as cost and as revenue. A success also carries the
 * order id, which is dug out of the receipt first and logged when found.
 */
#include "shop/purchasing/purchase_analytics.h"

#include "core/analytics/analytics_collector.h"
#include "core/json/json_value.h"
#include "core/logging/logger.h"

namespace Scripts {

std::optional<std::string> OrderIdOfReceipt(const std::string& receipt) {
    std::string text = receipt;
    try {
        // Each level is a string that is itself JSON, so every pass parses the text that the last
        // one yielded: the receipt gives Payload, that gives json, and that gives orderId, which
        // is returned unparsed.
        for (const char* name : {"Payload", "json", "orderId"}) {
            const auto member = JsonValue::Parse(text).Find(name);
            if (!member) return std::nullopt;
            text = member->ToString();
        }
    } catch (const std::exception&) {
        // The parser's message would quote the receipt.
        return std::nullopt;
    }
    return text;
}

void SuccessPurchaseAnalytics(const platform::StorePurchase& purchase) {
    const auto orderId = OrderIdOfReceipt(purchase.receipt);
    if (orderId) Logger::Log("PurchaseManager.OnSuccessPurchase(). orderID = " + *orderId);
    // Two decimals are kept, so a price of 4.5 is sent as "4.50".
    const auto cost = fmt::format("{:.2f}", purchase.product.price);
    // Without an order id in the receipt, the store's own transaction id stands in for it.
    AnalyticsCollector::Instance().SendEvent(EventType::purchase,
                                             {{"itemName", purchase.product.id},
                                              {"cost", cost},
                                              {"revenue", cost},
                                              {"currency", purchase.product.isoCurrencyCode},
                                              {"transactionId", orderId.value_or(purchase.transactionId)},
                                              {"isGross", 1}});
}

void FailedPurchaseAnalytics(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) {
    AnalyticsCollector::Instance().SendEvent(EventType::purchaseFailed, {{"itemName", product.id},
                                                                         {"cost", product.price},
                                                                         {"revenue", product.price},
                                                                         {"currency", product.isoCurrencyCode},
                                                                         {"failureReason", EnumName(reason)}});
}

}  // namespace Scripts
