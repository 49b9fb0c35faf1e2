/*
 * Fills the core's hooks with functions that reach the backend, so that the core can use them
 * without including it. ConnectCoreToBackend must run before the core relies on a hook.
 */
#include "backend/core_connections.h"

#include "backend/login/auth_data.h"
#include "backend/push/web_socket_listener.h"
#include "backend/request_manager.h"
#include "backend/server_selector.h"
#include "core/hooks.h"
#include "core/records/return_back_gifts.h"

namespace Scripts {
namespace {

Task<std::shared_ptr<Zandor>> FetchRaidTarget() {
    co_return std::make_shared<Zandor>(co_await RequestManager::Instance().GetZandor());
}

std::optional<LastPlayer> ReadLastPlayer() {
    const auto record = AuthData::Load();
    // A missing record and a record without an id both count as having no last player.
    if (!record || !record->lastId) return std::nullopt;
    return LastPlayer{*record->lastId, record->lastLocation};
}

}  // namespace

void ConnectCoreToBackend() {
    auto& hooks = CoreHooks::Get();
    hooks.Relogin.Set(nullptr, [] { RequestManager::Relogin(false, false); });
    // The manager is looked up at each call rather than captured, so the hook does not hold on to
    // one that a relogin has torn down.
    hooks.LoadImage.Set(nullptr, [](std::string url) { return RequestManager::Instance().LoadImage(std::move(url)); });
    hooks.BundleDownload.Set(nullptr, ServerSelector::BundleDownload);
    hooks.GetLastPlayer.Set(nullptr, ReadLastPlayer);
    hooks.GetReturnBackGifts.Set(nullptr, [] { return RequestManager::Instance().GetReturnBackGifts(); });
    hooks.GetZandor.Set(nullptr, FetchRaidTarget);
    hooks.SubscribeToPlayer.Set(nullptr, WebSocketListener::SubscribeToUser);
    hooks.UnsubscribeFromPlayer.Set(nullptr, WebSocketListener::UnsubscribeFromUser);
}

}  // namespace Scripts
