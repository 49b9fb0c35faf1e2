/*
 * Plays the part of the services around the game: a social network's login and graph, an Apple
 * sign-in, a store and a link shortener. ServeSandbox answers ping and hands over telemetry
 * itself, and runs the rest inside host.Transact, where RouteRead or RoutePost picks the handler
 * by the route. Some calls build on others: ReadGraph wants a token such as SignInSocially issues,
 * and ExpandLink looks up the codes that ShortenLink stored.
 */
#include "server/host.h"
#include "server/routes/routes.h"
#include "server/rules/identities.h"
#include "server/rules/receipts.h"
#include "server/rules/views.h"
#include "server/support/crypto.h"
#include "server/support/form.h"
#include "server/support/lookup.h"

namespace server {
namespace {

constexpr std::size_t kMaxSandboxBodyBytes = 4 << 10;

HttpResponse ListAccounts(const World& world) {
    auto accounts = Json::array();
    for (const auto& account : world.balance.social.accounts) {
        accounts.push_back(
            {{"id", account.id}, {"name", account.name}, {"picture", PictureUrl(world.origin, account.photo)}});
    }
    return Success({{"accounts", accounts}});
}

HttpResponse SignInSocially(World& world, const Json& body) {
    const auto* account = FindById(world.balance.social.accounts, TextMember(body, "accountId"));
    if (!account) return Failure(404, "there is no such account");
    const auto token = IssueSocialToken(world, *account);
    return Success({{"accessToken", token.text}, {"userId", account->id}, {"expiresAt", token.expiresAt}});
}

HttpResponse SignInWithApple(World& world, const Json& body) {
    const auto* account = FindById(world.balance.social.accounts, TextMember(body, "accountId"));
    if (!account) return Failure(404, "there is no such account");
    // Unlike in SignInSocially, the userId comes from AppleIdOf and is not simply the account's
    // id.
    return Success({{"userId", AppleIdOf(world, *account)}, {"name", account->name}});
}

template <class Person>
Json ProfileOf(const Person& person) {
    return {{"id", person.id}, {"name", person.name}};
}

HttpResponse ListSocialFriends(const Balance& balance, const TestAccount& me) {
    auto friends = Json::array();
    for (const auto& account : balance.social.accounts) {
        // Compares addresses, so me must be the element of this very list; a copy would show up as
        // its own friend.
        if (&account != &me) friends.push_back(ProfileOf(account));
    }
    for (const auto& bot : balance.bots.players) {
        if (bot.isFriend) friends.push_back(ProfileOf(bot));
    }
    return Success({{"data", friends}});
}

HttpResponse ReadGraph(const Host& host, World& world, const HttpRequest& request, const std::string& node) {
    // Without a '?' find gives npos, and npos + 1 wraps to 0, so the whole target is parsed as a
    // form. A plain path holds no access_token, and the lookup then yields an empty text.
    auto query = ParseForm(request.target.substr(request.target.find('?') + 1));
    const auto* me = AccountOfSocialToken(world, query["access_token"]);
    if (!me) return Failure(401, "the access token is unknown or has expired");
    if (node == "me") return Success(ProfileOf(*me));
    if (node == "me/friends") return ListSocialFriends(world.balance, *me);

    // For "me/picture" the id is "me". For "x/picture/y" the id is "x", and the comparison with
    // "x/picture" fails, so deeper paths end in 404.
    if (const auto id = node.substr(0, node.find('/')); node == id + "/picture") {
        const auto* account = id == "me" ? me : FindById(world.balance.social.accounts, id);
        if (account) return ServePicture(host, account->photo + ".png");
        if (const auto* bot = FindById(world.balance.bots.players, id)) return ServePicture(host, bot->photo + ".png");
    }
    return Failure(404, "there is no such node");
}

HttpResponse ListProducts(const Balance& balance) {
    auto products = Json::array();
    for (const auto* lot : balance.AllLots()) {
        // Lots that cost no money are left out, and SellProduct refuses them by its own check of
        // cents.
        if (lot->cents == 0) continue;
        // A lot of 1205 cents gets the price 12.05 and the text "$12.05"; without the :02 the text
        // would read "$12.5".
        products.push_back({{"id", lot->StoreId()},
                            {"title", lot->title},
                            {"price", lot->cents / 100.0},
                            {"priceText", fmt::format("${}.{:02}", lot->cents / 100, lot->cents % 100)},
                            {"currency", "USD"}});
    }
    return Success({{"products", products}});
}

HttpResponse SellProduct(World& world, const Json& body) {
    const Order order{"SANDBOX-" + RandomToken(12), TextMember(body, "productId")};
    // Matches by StoreId, the same id that ListProducts gives out, so the two must stay in step.
    const auto isSold = [&order](const Lot* lot) { return lot->cents > 0 && lot->StoreId() == order.productId; };
    if (!std::ranges::any_of(world.balance.AllLots(), isSold)) return Failure(404, "there is no such product");
    return Success(
        {{"productId", order.productId}, {"transactionId", order.id}, {"receipt", IssueReceipt(world, order)}});
}

HttpResponse ShortenLink(World& world, const Json& body) {
    const auto link = TextMember(body, "link");
    if (!link.starts_with("https://") && !link.starts_with("http://"))
        return Failure(400, "link must be a web address");
    // Each call draws a new code, even for a link that was shortened before. The address returned
    // leads to ExpandLink, which answers with JSON and does not redirect.
    const auto code = RandomToken(10);
    world.database.AddLink(code, link);
    return Success({{"shortLink", world.origin + "/sandbox/links/" + code}});
}

HttpResponse ExpandLink(World& world, const std::string& code) {
    const auto link = world.database.FindLink(code);
    return link ? Success({{"link", *link}}) : Failure(404, "there is no such link");
}

HttpResponse ShowPlayer(World& world, const std::string& id) {
    const auto* player = world.Find(id);
    return player ? Success(PublicInventory(world, *player)) : Failure(404, "there is no such player");
}

// A prefix route passes on whatever follows the prefix, which may be empty or hold more slashes,
// so the handler must cope with both.
HttpResponse RouteRead(const Host& host, World& world, const HttpRequest& request, const std::string& route) {
    if (route == "accounts") return ListAccounts(world);
    if (route == "store/products") return ListProducts(world.balance);
    if (const auto node = After(route, "graph/")) return ReadGraph(host, world, request, *node);
    if (const auto code = After(route, "links/")) return ExpandLink(world, *code);
    if (const auto id = After(route, "players/")) return ShowPlayer(world, *id);
    return Failure(404, "the sandbox has no such route");
}

// Size and JSON are checked before the route, so an unknown route with a bad body gets 413 or 400
// and not 404.
HttpResponse RoutePost(World& world, const HttpRequest& request, const std::string& route) {
    if (request.body.size() > kMaxSandboxBodyBytes) return Failure(413, "the body is too large");
    const auto body = ParseUntrusted(request.body);
    if (!body) return Failure(400, "the body must be JSON");
    if (route == "social/login") return SignInSocially(world, *body);
    if (route == "apple/login") return SignInWithApple(world, *body);
    if (route == "store/purchase") return SellProduct(world, *body);
    if (route == "links") return ShortenLink(world, *body);
    return Failure(404, "the sandbox has no such route");
}

}  // namespace

HttpResponse ServeSandbox(Host& host, const HttpRequest& request, const std::string& route) {
    const bool isPost = request.method == "POST";
    if (!isPost && !IsRead(request)) return Failure(405, "the sandbox takes GET and POST");
    if (route == "ping") return Success({{"ok", true}});
    // ServeTelemetry calls Transact itself, so it is reached before the call below and not from
    // inside it.
    if (isPost && route == "api/events/logBatchEvent/") return ServeTelemetry(host, request);

    HttpResponse response;
    host.Transact([&](World& world) {
        // Set first, because handlers build picture addresses and short links from it.
        world.origin = OriginOf(request);
        response = isPost ? RoutePost(world, request, route) : RouteRead(host, world, request, route);
    });
    return response;
}

}  // namespace server
