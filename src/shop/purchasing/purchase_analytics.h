#pragma once

#include <optional>

#include "platform/store.h"

namespace Scripts {

/// The store's order id, which a receipt holds three JSON texts deep; nothing when any of them is missing.
std::optional<std::string> OrderIdOfReceipt(const std::string& receipt);

void SuccessPurchaseAnalytics(const platform::StorePurchase& purchase);
void FailedPurchaseAnalytics(const platform::StoreProduct& product, platform::PurchaseFailureReason reason);

}  // namespace Scripts
