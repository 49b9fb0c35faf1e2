/*
 * Issues and checks signed receipts. The order is written out as text, that text is signed, and
 * both are nested as a payload inside the receipt. CheckReceipt unwraps the layers in reverse and
 * returns the order if the signature matches; whether it was used before is left to the caller.
 */
#include "server/rules/receipts.h"

#include "server/support/crypto.h"

namespace server {
namespace {

std::string SignOrder(World& world, const std::string& order) { return Sign(world.database.Key("store_key"), order); }

Json Unwrap(const std::string& text) { return ParseUntrusted(text).value_or(Json()); }

}  // namespace

std::string IssueReceipt(World& world, const Order& order) {
    // The signature covers this exact text, so it travels as a string and is not rebuilt from its
    // fields when checked.
    const auto signedPart =
        ToText({{"orderId", order.id}, {"productId", order.productId}, {"purchaseTime", world.now}});
    const auto payload = ToText({{"json", signedPart}, {"signature", SignOrder(world, signedPart)}});
    return ToText({{"Store", "sandbox"}, {"TransactionID", order.id}, {"Payload", payload}});
}

std::optional<Order> CheckReceipt(World& world, const std::string& receipt) {
    const auto payload = Unwrap(TextMember(Unwrap(receipt), "Payload"));
    const auto signedPart = TextMember(payload, "json");
    // Checked before the order inside is parsed.
    if (!SameSecret(TextMember(payload, "signature"), SignOrder(world, signedPart))) return std::nullopt;
    const auto order = Unwrap(signedPart);
    return Order{TextMember(order, "orderId"), TextMember(order, "productId")};
}

}  // namespace server
