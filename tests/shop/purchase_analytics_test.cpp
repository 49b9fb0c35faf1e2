/*
 * Checks that the order id is dug out of JSON nested as text inside JSON, and that a receipt
 * incomplete at one of those levels yields no value instead of throwing.
 */
#include "shop/purchasing/purchase_analytics.h"

#include <gtest/gtest.h>

namespace Scripts {

namespace {

TEST(PurchaseAnalyticsTest, OnlyACompleteReceiptYieldsAnOrderId) {
    EXPECT_EQ(OrderIdOfReceipt(R"({"Payload": "{\"json\": \"{\\\"orderId\\\": \\\"A-17\\\"}\"}"})"), "A-17");
    for (const auto* receipt : {"", "some text", "{}", R"({"Payload": "{}"})", R"({"Payload": "sealed"})",
                                R"({"Payload": "{\"json\": \"{}\"}"})"}) {
        EXPECT_EQ(OrderIdOfReceipt(receipt), std::nullopt) << receipt;
    }
}

}  // namespace

}  // namespace Scripts
