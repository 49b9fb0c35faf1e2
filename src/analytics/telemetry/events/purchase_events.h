/*
 * Describes real-money purchases, failures and refunds as events that are complete once
 * constructed. Their common base holds the size limits and the helpers that store amounts and the
 * details of a lost sale.
 */
#pragma once

#include <optional>

#include "analytics/telemetry/events/plain_event.h"

namespace Quillfen::Services::Orvane {

/// The base of the events about real money. They can be made only after Setup, which names the store's share.
class PaymentEvent : public PlainEvent {
public:
    static constexpr int CURRENCY_SIZE = 16;
    static constexpr int TRANSACTION_ID_SIZE = 350;
    static constexpr int REASON_SIZE = 128;

protected:
    using PlainEvent::PlainEvent;

    // Sets both "cost" and "revenue", even without a cost, so the keys are there in every payment
    // event.
    void SetAmounts(std::optional<float> cost);
    // Stores what a failed purchase and a refund have in common. Unlike a purchase, they carry no
    // "itemSubtype", "itemCount" or "itemDisplayName".
    void SetLostSale(Text currencyCode, std::optional<float> cost, Text transactionId, Text itemType, Text itemName,
                     int numPurchases);
};

class PurchaseEvent final : public PaymentEvent {
public:
    // The cost is required here, whereas the other two events accept an unknown one.
    PurchaseEvent(Text currencyCode, float cost, Text transactionId, Text itemType, Text itemSubType, Text itemName,
                  int numPurchases, int itemCountPerPurchase, std::optional<Text> itemDisplayName = std::nullopt);
};

class FailedPurchaseEvent final : public PaymentEvent {
public:
    static constexpr const char* EVENT_NAME = "purchaseFailed";

    FailedPurchaseEvent(Text currencyCode, std::optional<float> cost, Text transactionId, Text itemType, Text itemName,
                        int numPurchases, Text failureReason);
    // For a failure with no details of the sale: the cost is unknown and the amount is 0. It
    // delegates to the full constructor, so it sends the same keys and also needs Setup first.
    explicit FailedPurchaseEvent(Text failureReason) : FailedPurchaseEvent("", {}, "", "", "", 0, failureReason) {}
};

class RefundPurchaseEvent final : public PaymentEvent {
public:
    static constexpr const char* EVENT_NAME = "purchaseRefund";

    RefundPurchaseEvent(Text currencyCode, std::optional<float> cost, Text transactionId, Text itemType, Text itemName,
                        int numPurchases, Text refundReason);
    explicit RefundPurchaseEvent(Text refundReason) : RefundPurchaseEvent("", {}, "", "", "", 0, refundReason) {}
};

}  // namespace Quillfen::Services::Orvane
