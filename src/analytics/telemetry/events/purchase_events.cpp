/*
 * Fills the events for purchases, failed purchases and refunds. The last two share SetLostSale and
 * then add their reason. Every path goes through SetAmounts, which reads the store's share from
 * the facade's configuration, so constructing one of these events before Setup throws.
 */
#include "analytics/telemetry/events/purchase_events.h"

#include <fmt/format.h>

#include "analytics/telemetry/orvane.h"

namespace Quillfen::Services::Orvane {

void PaymentEvent::SetAmounts(std::optional<float> cost) {
    // Amounts travel as text, so that an unknown cost can be told from a cost of zero.
    const auto shareText = [&](float share) { return cost ? fmt::to_string(*cost * share) : ""; };
    Set("cost", shareText(1));
    // The setting is a fraction despite its name: a cost of 10 with a cut of 0.3 gives a revenue
    // of about 7, while a cut of 30 would give -290. It is read even when the cost is unknown.
    Set("revenue", shareText(1 - Orvane::Instance().config().platformRevenueCutPercent));
}

void PaymentEvent::SetLostSale(Text currencyCode, std::optional<float> cost, Text transactionId, Text itemType,
                               Text itemName, int numPurchases) {
    Set("itemType", itemType);
    Set("itemName", itemName);
    Set("itemAmount", numPurchases);
    SetAmounts(cost);
    Set("currency", currencyCode, CURRENCY_SIZE);
    Set("transactionId", transactionId, TRANSACTION_ID_SIZE);
}

PurchaseEvent::PurchaseEvent(Text currencyCode, float cost, Text transactionId, Text itemType, Text itemSubType,
                             Text itemName, int numPurchases, int itemCountPerPurchase,
                             std::optional<Text> itemDisplayName)
    : PaymentEvent("purchase") {
    // The order of these calls is the order in which the keys enter the event's table.
    Set("currency", currencyCode, CURRENCY_SIZE);
    SetAmounts(cost);
    Set("transactionId", transactionId, TRANSACTION_ID_SIZE);
    Set("itemType", itemType);
    Set("itemSubtype", itemSubType, kUncut);
    Set("itemName", itemName);
    Set("itemAmount", numPurchases);
    Set("itemCount", itemCountPerPurchase);
    // Without a display name the item name stands in and is cut to 64 units, like "itemName"
    // itself. A display name that was given is kept whole.
    Set("itemDisplayName", itemDisplayName.value_or(itemName), itemDisplayName ? kUncut : FIELD_SIZE);
}

FailedPurchaseEvent::FailedPurchaseEvent(Text currencyCode, std::optional<float> cost, Text transactionId,
                                         Text itemType, Text itemName, int numPurchases, Text failureReason)
    : PaymentEvent(EVENT_NAME) {
    SetLostSale(currencyCode, cost, transactionId, itemType, itemName, numPurchases);
    Set("failureReason", failureReason, REASON_SIZE);
}

RefundPurchaseEvent::RefundPurchaseEvent(Text currencyCode, std::optional<float> cost, Text transactionId,
                                         Text itemType, Text itemName, int numPurchases, Text refundReason)
    : PaymentEvent(EVENT_NAME) {
    SetLostSale(currencyCode, cost, transactionId, itemType, itemName, numPurchases);
    Set("refundReason", refundReason, REASON_SIZE);
}

}  // namespace Quillfen::Services::Orvane
