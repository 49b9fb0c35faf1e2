#pragma once

#include "server/state/world.h"

// The sandbox store's proofs of purchase.
namespace server {

struct Order {
    std::string id;
    std::string productId;
};

std::string IssueReceipt(World& world, const Order& order);
/// Nothing unless this server signed it.
std::optional<Order> CheckReceipt(World& world, const std::string& receipt);

}  // namespace server
