/*
 * Fetches the game parameters, inventory and tutorials, and sends small changes to the player's
 * account. GetInventory takes a serial number before each request and claims the values after the
 * reply, repeating until the claim succeeds, and only then merges into the shared Inventory.
 * GetInventoryData instead returns a separate Inventory read from just the flagged fields.
 */
#include "backend/graphql/graph_api.h"
#include "backend/graphql/http_handler.h"
#include "backend/inventory/inventory_update_task.h"
#include "backend/login/auth_data.h"
#include "backend/operations/request.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "core/state/inventory_and_parameters.h"

namespace Scripts {
namespace {

void MergeIntoInventory(const std::optional<JsonValue>& reply) {
    // A missing reply throws before anything is merged.
    if (!reply) throw JsonError("The server sent an empty inventory");
    MergeJson(*reply, Inventory::Instance());
}

}  // namespace

Task<> RequestManager::GetGameParams() {
    auto parameters = co_await Ask<GameParams>("GetGameParams", kQuery, {});
    InventoryAndParameters::Instance().SetGameParams(std::move(parameters));
}

Task<> RequestManager::GetInventory() {
    // The guard lives until the coroutine ends, so the coins count as being fetched through all
    // repeats and the merge.
    const auto underWay = Inventory::Instance().FetchingCoins();
    std::optional<JsonValue> reply;
    // A reply that a later fetch has overtaken would bring old balances back.
    for (bool isFresh = false; !isFresh;) {
        // The serial must be drawn before the request goes out, since it ranks this fetch among
        // the others. A refused claim leads to a new serial and a new request.
        const int serial = InventoryUpdateTask::NextSerial();
        reply = co_await RequestTree("GetUserInventoryInfo", kQuery, {});
        isFresh = InventoryUpdateTask::ClaimAllValues(serial);
    }
    MergeIntoInventory(reply);
    // Raid copies this counter into its payload, which shows whether the coins have been fetched
    // again since the raid began.
    ++Inventory::Instance().coinRefreshes;
    authData->UpdateGameInfo();
}

std::string RequestManager::GetInvQuery(InventoryFlags flags) {
    std::string document = "query GetUserInventoryInfo{\n    getUserInventoryInfo{";
    for (const auto& [field, flag] : Enumerators<InventoryFlags>()) {
        // The enumerators' names are written as field names, so they must match the server's. The
        // flags coins and spins together put those two names in the body, one to a line.
        if (HasFlag(flags, flag)) document.append("\n        ").append(field);
    }
    return document + "}\n}";
}

Task<std::shared_ptr<Inventory>> RequestManager::GetInventoryData(InventoryFlags flags) {
    // The document is fixed once, but the access token is read each time the builder runs, so a
    // request built after a token change carries the new one.
    const auto builder = [document = GetInvQuery(flags)] {
        return HttpHandler::GetPostRequest(Graph().Url(), document, authData->accessToken);
    };
    const auto underWay = HasFlag(flags, InventoryFlags::coins) ? Inventory::Instance().FetchingCoins() : Guard();
    const auto reply = co_await Send(builder, "GetUserInventoryInfo", false);
    const auto fetched = std::make_shared<Inventory>();
    // A reply without a result is replaced by a default JsonValue here, where MergeIntoInventory
    // would throw.
    MergeJson(reply.SingleResult().value_or(JsonValue()), *fetched);
    co_return fetched;
}

Task<> RequestManager::GetTutorials() {
    // The old list is cleared only once the reply is in, so a request that throws leaves it as it
    // was.
    const auto reply = co_await RequestTree("Tutorials", kQuery, {}, "GetUserInventoryInfo");
    // A merge appends to lists.
    Inventory::Instance().finishedTutorials.clear();
    MergeIntoInventory(reply);
}

Task<> RequestManager::ResetSandbox() { MergeIntoInventory(co_await RequestTree("ResetSandbox", kMutation, {})); }

Task<> RequestManager::FinishTutorial(std::string tutorialName) {
    // The name is added locally only after the server has answered; an exception skips that step.
    co_await RequestString("FinishTutorial", kMutation, {{"tutorialName", tutorialName}});
    Inventory::Instance().finishedTutorials.push_back(tutorialName);
}

Task<> RequestManager::UpdateUser(std::string userName, int photoId) {
    return Ask<JsonValue>("UpdateUser", kMutation, {{"userName", userName}, {"photoId", photoId}});
}

Task<std::vector<PublicUserInfo>> RequestManager::RateUsMutation() {
    return Ask<std::vector<PublicUserInfo>>("RateUsMutation", kMutation, {});
}

}  // namespace Scripts
