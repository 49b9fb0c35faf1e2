/*
 * Keeps a list of what others did to each player and turns it into news and a revenge list.
 * AddNews is the writer: it puts items at the front and drops the oldest beyond newsKept. The
 * readers walk the list in that order, so news and culprits come out newest first. Items hold the
 * author's id, so names and photos are looked up afresh at each read.
 */
#include "server/rules/news.h"

#include "server/rules/views.h"
#include "server/support/lookup.h"
#include "server/support/record.h"

namespace server {
namespace {

/// As the game writes coins: 1 250 000.
std::string GroupDigits(Coins coins) {
    auto text = std::to_string(coins);
    // Works from the right, so earlier insertions do not shift later positions: 1250000 becomes
    // 1250 000, then 1 250 000. The signed size lets numbers of up to three digits skip the loop.
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, " ");
    return text;
}

std::string MessageOf(const Balance& balance, const NewsItem& item) {
    constexpr std::string_view kPlaceholder = "{stolen}";
    const char* key = item.kind == NewsKind::raided          ? "NEWS_RAIDED"
                      : item.kind == NewsKind::attacked_fail ? "NEWS_ATTACKED_FAIL"
                                                             : "NEWS_ATTACKED_SUCCESS";
    auto message = balance.combat.texts.at(key);
    // A text without the placeholder goes out as it is.
    if (const auto at = message.find(kPlaceholder); at != std::string::npos) {
        message.replace(at, kPlaceholder.size(), GroupDigits(item.stolen));
    }
    return message;
}

}  // namespace

// With the clock at 100 and the newest item also at 100, the new item gets 101, so timestamps can
// run ahead of the clock.
Seconds AddNews(const World& world, Player& victim, const Player& author, NewsKind kind, Coins stolen) {
    // The game remembers only the timestamp of the last item seen, so a second one in that second would go unnoticed.
    const auto timestamp = victim.news.empty() ? world.now : std::max(world.now, victim.news.front().timestamp + 1);
    victim.news.insert(victim.news.begin(), {kind, author.globalId, timestamp, stolen});
    // Each call adds a single item, so dropping one is enough to hold the limit.
    if (std::ssize(victim.news) > world.balance.combat.newsKept) victim.news.pop_back();
    victim.lastHitTs = world.now;
    return timestamp;
}

Json GetNews(World& world, Player& me, const Json&) {
    auto news = Json::array();
    for (const auto& item : me.news) {
        const auto& author = world.Get(item.author);
        news.push_back({{"title", author.username},
                        {"eventType", ToJson(item.kind)},
                        {"timestamp", item.timestamp},
                        {"photo", PictureUrl(world.origin, author.photo)},
                        {"message", MessageOf(world.balance, item)}});
    }
    return news;
}

std::vector<std::string> CulpritIds(const Player& victim) {
    std::vector<std::string> culprits;
    for (const auto& item : victim.news) AddOnce(culprits, item.author);
    return culprits;
}

Json GetRevengeUsers(World& world, Player& me, const Json&) {
    auto users = Json::array();
    for (const auto& id : CulpritIds(me)) {
        const auto& culprit = world.Get(id);
        // Culprits with no building left standing are passed over.
        if (culprit.BuildingsStanding() > 0) users.push_back(PublicInventory(world, culprit));
    }
    return users;
}

}  // namespace server
