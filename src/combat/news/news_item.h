#pragma once

#include "ui/toolkit.h"

namespace Scripts {

struct NewsItemResult;

/// A row of the news popup.
class NewsItem : public Component {
public:
    /// The row serves every item whose kind contains this text.
    std::string eventType;
    Ref<Label> username, messege, time;
    Ref<Image> icon, symbol;
    FIELDS(eventType, username, messege, time, icon, symbol)

    /// Fills the row at once; the picture follows.
    virtual void SetItem(const NewsItemResult& item);
    /// "5m ago", by the device's clock. Empty from 99 days on.
    static std::string GetTime(int serverTime);
};

class NewsItem_Attack : public NewsItem {
public:
    Sprite clearAttackSymbol, blockedAttackSymbol;
    FIELDS_AFTER(NewsItem, clearAttackSymbol, blockedAttackSymbol)

    void SetItem(const NewsItemResult& item) override;
};

class NewsItem_Raid : public NewsItem {};

}  // namespace Scripts
