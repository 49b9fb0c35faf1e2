/*
 * Takes a posted GraphQL document and answers with its data or with a refusal. ServeGraphQl checks
 * and parses the body, then runs Resolve inside host.Transact. Resolve sends login operations
 * straight to their handler; for the others it authenticates the player, returns the kept reply if
 * the request key is already known, and otherwise calls NoteVisit and RefillSpins before it runs
 * the handler and keeps the new reply.
 */
#include <map>
#include <set>

#include "server/graphql/schema.h"
#include "server/host.h"
#include "server/routes/routes.h"
#include "server/rules/account.h"
#include "server/rules/attack.h"
#include "server/rules/events.h"
#include "server/rules/friends.h"
#include "server/rules/game_params.h"
#include "server/rules/gifts.h"
#include "server/rules/login.h"
#include "server/rules/loyalty.h"
#include "server/rules/news.h"
#include "server/rules/pets.h"
#include "server/rules/raid.h"
#include "server/rules/referrals.h"
#include "server/rules/shop.h"
#include "server/rules/slots.h"
#include "server/rules/tutorials.h"
#include "server/rules/village.h"
#include "server/support/crypto.h"
#include "server/support/refusal.h"

namespace server {
namespace {

constexpr std::size_t kMaxDocumentBytes = 64 << 10;
constexpr std::size_t kMaxRequestKeyBytes = 128;
/// Enough for every call that a game may still be retrying, however long the player leaves the question open.
constexpr int kRepliesKeptPerPlayer = 100;

/// Mutations whose repeat is harmless and whose reply must not be stored: it holds an invite token.
const std::set<std::string> kRepliesNeverKept = {"applyDeepLinkToken", "generateDeepLinkToken"};

// These run before the Authorization header is read, so they get no Player and their replies are
// not kept.
const std::map<std::string, Json (*)(World&, const Json&)> kLoginOperations = {
    {"facebookAuth", FacebookAuth},
    {"guestAuth", GuestAuth},
    {"refreshTokens", RefreshTokens},
};

// Resolve looks the name up with at(), which throws std::out_of_range and not Refusal when it is
// missing. An operation that the schema lets through therefore needs an entry here or in
// kLoginOperations.
const std::map<std::string, Json (*)(World&, Player&, const Json&)> kPlayerOperations = {
    {"activatePet", ActivatePet},
    {"applyDeepLinkToken", ApplyDeepLinkToken},
    {"ascendVillage", AscendVillage},
    {"buildVillage", BuildVillage},
    {"collectDailyGifts", CollectDailyGifts},
    {"collectForShareGifts", CollectForShareGifts},
    {"collectGiftFromAllFriends", CollectGiftFromAllFriends},
    {"collectGiftFromFriend", CollectGiftFromFriend},
    {"collectReturnBackGifts", CollectReturnBackGifts},
    {"doAttack", DoAttack},
    {"doRaid", DoRaid},
    {"doSpin", DoSpin},
    {"feedPetByDailyFood", FeedPetByDailyFood},
    {"feedPetByPremiumFood", FeedPetByPremiumFood},
    {"finishTutorial", FinishTutorial},
    {"fixVillage", FixVillage},
    {"generateDeepLinkToken", GenerateDeepLinkToken},
    {"getActivePet", GetActivePet},
    {"getGameEventsInfo", GetGameEventsInfo},
    {"getGameParams", GetGameParams},
    {"getGamePetsInfo", GetGamePetsInfo},
    {"getGiftFriendsListResult", GetGiftFriendsListResult},
    {"getLeaderFriends", GetLeaderFriends},
    {"getNews", GetNews},
    {"getReferrals", GetReferrals},
    {"getReturnBackGifts", GetReturnBackGifts},
    {"getRevengeUsers", GetRevengeUsers},
    {"getUserInfo", GetUserInfo},
    {"getUserInventoryInfo", GetUserInventoryInfo},
    {"getVillage", GetVillage},
    {"levelUpPet", LevelUpPet},
    {"nextZandorForAttack", NextZandorForAttack},
    {"nextZandorForRaid", NextZandorForRaid},
    {"prepareShopSpecialOffers", PrepareShopSpecialOffers},
    {"rateUs", RateUs},
    {"refreshGameEventInfo", RefreshGameEventInfo},
    {"refreshReferralsInfo", RefreshReferralsInfo},
    {"resetSandbox", ResetSandbox},
    {"sendGiftToAllFriends", SendGiftToAllFriends},
    {"sendGiftToFriend", SendGiftToFriend},
    {"shopPurchase", ShopPurchase},
    {"unlockPet", UnlockPet},
    {"updateUser", UpdateUser},
    {"useExpElixir", UseExpElixir},
};

/// The key under which the reply to this call is kept, or empty when it is not kept. A game sends one key with all
/// attempts at a call, so that a retry after a lost reply gets that reply instead of paying or charging again.
std::string RequestKeyOf(const HttpRequest& request, const graphql::Document& document) {
    // Only mutations can have a key; a query runs afresh each time, as does a mutation whose key
    // is empty.
    if (document.rootType != "Mutation" || kRepliesNeverKept.contains(document.root.name)) return {};
    const std::string key(request.Header(kRequestKeyHeader));
    if (key.size() > kMaxRequestKeyBytes) Refuse(kInvalidArgument, "the request key is too long");
    return key;
}

Json Resolve(Host& host, World& world, const HttpRequest& request, const graphql::Document& document,
             const std::string& query) {
    const auto& schema = graphql::GameSchema();
    const auto& root = document.root;
    const auto data = root.arguments.value("data", Json());
    if (const auto login = kLoginOperations.find(root.name); login != kLoginOperations.end()) {
        return schema.Select(document, login->second(world, data));
    }
    auto& me = Authenticate(world, request.Header("Authorization"));
    host.lastPlayer = me.globalId;
    const auto key = RequestKeyOf(request, document);
    // Ties the key to the exact text of the query, so that a key sent again with another text is
    // refused instead of getting the first call's reply.
    const auto requestHash = key.empty() ? std::string() : Hash(query);
    if (!key.empty()) {
        // Answered before NoteVisit, RefillSpins and the handler, so a retry does not repeat their
        // effects. The kept text is the result after Select, so it is returned as it is.
        if (const auto kept = world.database.FindReply(me.globalId, key)) {
            if (kept->requestHash != requestHash) Refuse(kInvalidArgument, "the request key belongs to another call");
            return Json::parse(kept->reply);
        }
    }
    NoteVisit(world, me);
    RefillSpins(world, me);
    auto result = schema.Select(document, kPlayerOperations.at(root.name)(world, me, data));
    // Reached only when the handler succeeded: a refusal leaves by exception and keeps nothing, so
    // a retry with the same key runs the operation again.
    if (!key.empty()) world.database.KeepReply(me.globalId, key, {requestHash, ToText(result)}, kRepliesKeptPerPlayer);
    return result;
}

HttpResponse RefusalReply(int status, const Refusal& refusal, const Json& data = Json::object()) {
    const Json error = {{"code", refusal.code}, {"error", refusal.code}, {"message", refusal.what()}};
    return {.status = status, .body = ToText({{"data", data}, {"errors", Json::array({error})}})};
}

}  // namespace

HttpResponse ServeGraphQl(Host& host, const HttpRequest& request) {
    // Failures found before parsing have their own HTTP status; once parsing starts, a refusal is
    // sent with status 200.
    if (request.method != "POST") return RefusalReply(405, {kInvalidDocument, "documents are posted"});
    if (request.body.size() > kMaxDocumentBytes) return RefusalReply(413, {kInvalidDocument, "the body is too large"});
    // A body that is not JSON becomes null here and ends in the same 400 as one without a query.
    const auto query = TextMember(ParseUntrusted(request.body).value_or(Json()), "query");
    if (query.empty()) return RefusalReply(400, {kInvalidDocument, "the body must be a JSON object with a query"});

    auto data = Json::object();
    try {
        const auto& schema = graphql::GameSchema();
        const auto document = graphql::Parse(query);
        // Puts a null under the root's key before validation, so that a refusal from here on
        // carries that null beside the errors. If Parse itself refuses, data is still an empty
        // object.
        auto& result = data[document.root.key];
        schema.Validate(document);
        host.Transact([&](World& world) {
            // Handlers build picture addresses from the origin, so it must be set for this request
            // before Resolve runs.
            world.origin = OriginOf(request);
            result = Resolve(host, world, request, document, query);
        });
    } catch (const Refusal& refusal) {
        // The game takes any other status for a lost connection, and would never see the code.
        return RefusalReply(200, refusal, data);
    }
    return Success({{"data", data}});
}

}  // namespace server
