/*
 * Stamps a notification with its creation time and, when data arrives, refreshes the inventory and
 * news before telling the listeners.
 */
#include "backend/push/notify_payload.h"

#include "backend/hooks.h"
#include "backend/inventory/inventory_update_task.h"
#include "engine/base/time.h"

namespace Scripts {

NotifyPayload::NotifyPayload() : timestamp(static_cast<int>(Time::UnixNow())) {}

Task<> NotifyPayload::OnReceiveDataTask() {
    using enum InventoryFlags;
    const auto& hooks = BackendHooks::Get();
    const auto refresh = InventoryUpdateTask::Update(coins | shields | buildingsLevels | buildingsBroken, true, true);
    const auto news = hooks.GetNews();
    // Both fetches must finish before the badge is updated and the listeners run.
    co_await refresh;
    co_await news;
    hooks.UpdateNewsBadge();
    (*onReceiveNotififcation)();
}

}  // namespace Scripts
