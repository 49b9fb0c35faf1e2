/*
 * Fills the rows of the news popup from the server's records, with the attack row adding a symbol
 * for the outcome.
 */
#include "combat/news/news_item.h"

#include <chrono>

#include "backend/records/news.h"
#include "combat/combat_text.h"
#include "engine/text/rich_text.h"
#include "ui/controls/player_picture.h"

namespace Scripts {

REGISTER_CLASS(NewsItem_Attack);
REGISTER_CLASS(NewsItem_Raid);

void NewsItem::SetItem(const NewsItemResult& item) {
    username->SetText(CombatText::ShownName(item.title));
    // The server's sentence may quote a player's name.
    messege->SetText(LiteralText(item.message));
    time->SetText(GetTime(item.timestamp));
    PlayerPicture::Load(icon, item.photo);
}

std::string NewsItem::GetTime(int serverTime) {
    using namespace std::chrono;
    constexpr days kOldest(99);
    // An age below one second, or a server time ahead of the device's clock, is raised to 1, so
    // the text never shows zero or a negative age.
    const seconds age(std::max<std::int64_t>(1, static_cast<std::int64_t>(Time::UnixNow()) - serverTime));
    if (age < 1min) return fmt::format("{}s ago", age.count());
    // Division drops the remainder: 119 seconds read "1m ago" and 7199 seconds "1h ago".
    if (age < 1h) return fmt::format("{}m ago", age / 1min);
    if (age < days(1)) return fmt::format("{}h ago", age / 1h);
    return age < kOldest ? fmt::format("{}d ago", age / days(1)) : "";
}

void NewsItem_Attack::SetItem(const NewsItemResult& item) {
    NewsItem::SetItem(item);
    const bool isBlocked = item.eventType == "attacked_fail";
    symbol->sprite = isBlocked ? blockedAttackSymbol : clearAttackSymbol;
    // An event of another kind hides the symbol, so a reused row does not keep the one from its
    // last item.
    symbol->node->SetActive(isBlocked || item.eventType == "attacked_success");
}

}  // namespace Scripts
