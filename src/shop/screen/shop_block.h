#pragma once

#include "core/prelude.h"

namespace Scripts {

class Shop_Widget;

/// A section of the shop's list, which sets its own height.
class ShopBlock : public Component {
public:
    using Action = std::function<void()>;

    Ref<Shop_Widget> shop;

    /// Runs at every visit, and on several frames of the first.
    virtual void SetupItems(const Action& onAnyBuyClick) = 0;
};

}  // namespace Scripts
