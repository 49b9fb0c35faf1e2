#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/records/tool_bar_data.h"
#include "core/records/shop_lot.h"

namespace Scripts {

struct SpecialOfferPayload : IToolBarData {
    std::string id;
    std::string type;
    /// The first is the one on sale; a cascade has one per step.
    std::vector<ShopLot> shopLots;
    std::string uiTheme;
    /// Anything but "left" means the right.
    std::string uiBadgeSide;
    std::map<std::string, int> uiThemeParams;
    bool uiShowBadge = false;
    bool uiShowInShopTop = false;
    bool uiShowPopup = false;
    int curCount = 0;
    /// 0 for no limit.
    int maxCount = 0;
    /// Seconds left when the record was sent.
    std::int64_t lifeTime = 0;
    FIELDS(id, type, shopLots, uiTheme, uiBadgeSide, uiThemeParams, uiShowBadge, uiShowInShopTop, uiShowPopup, curCount,
           maxCount, lifeTime)

    std::string GetIdentifier() const override { return id; }
};

}  // namespace Scripts
