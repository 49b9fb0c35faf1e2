/*
 * Keeps the server's clock, the raid target and a few small facts about the player. Each accepted
 * timestamp renews the offset that GetCurrentTime subtracts from the device's clock, so server
 * time runs on between replies. LoadZandor and OnZandorMessage form a loop: loading subscribes to
 * the target's channel, and a message there can start the next load.
 */
#include "core/state/inventory.h"

#include "core/hooks.h"
#include "core/json/json.h"
#include "core/state/inventory_and_parameters.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace Scripts {
namespace {

constexpr std::string_view kWatchedNotificationKey = "WATCHED_NOTIFY";
// The end of the year 9999.
constexpr std::int64_t kLatestServerTime = 253'402'300'799;

template <class T>
struct JsonContainer {
    T value{};
    FIELDS(value)
};

std::int64_t DeviceSeconds() { return static_cast<std::int64_t>(std::floor(Time::UnixNow())); }

}  // namespace

void ServerTimestamp::SetValue(std::optional<std::int64_t> serverTime) {
    // A time that is no date would overflow the offset, and every countdown after it.
    if (!serverTime || *serverTime < 0 || *serverTime > kLatestServerTime) return;
    // With the device at 1000 and the server at 990 the offset is 10, so at device time 1010
    // GetCurrentTime gives 1000.
    seconds = *serverTime;
    *Inventory::ServerTimeOffset = DeviceSeconds() - seconds;
}

Inventory& Inventory::Instance() { return InventoryAndParameters::Instance().GetInventory(); }

std::int64_t Inventory::GetCurrentTime() { return DeviceSeconds() - *ServerTimeOffset; }

int Inventory::GetLastWatchedNotification() {
    const auto stored = platform::Current().preferences->GetString(kWatchedNotificationKey);
    return stored.empty() ? 0 : FromJson<JsonContainer<int>>(stored).value;
}

void Inventory::SetLastWatchedNotification(int time) {
    platform::Current().preferences->SetString(kWatchedNotificationKey, ToJson(JsonContainer<int>{time}));
}

Guard Inventory::FetchingCoins() {
    ++coinFetchesUnderWay;
    // The guard may outlive this inventory, so it holds a Ref and counts down only if the object
    // still exists.
    return Finally([self = Ref(this)] {
        if (self) --self->coinFetchesUnderWay;
    });
}

// Drops the old subscription before the wait, so that the previous target's messages do not start
// another load meanwhile. If no target comes back, it throws with the old target still stored and
// no subscription in place.
Task<> Inventory::LoadZandor() {
    const auto& hooks = CoreHooks::Get();
    hooks.UnsubscribeFromPlayer();
    const auto target = co_await hooks.GetZandor();
    if (!target) throw std::runtime_error("The server named no raid target");
    zandor.SetValue(target);
    hooks.SubscribeToPlayer(target->globalId, [self = Ref(this)](const std::string& message) {
        if (self) self->OnZandorMessage(message);
    });
    if (target->location) hooks.PreloadVillage(*target->location);
}

void Inventory::OnZandorMessage(const std::string& message) {
    if (message == "zandorForRaidChanged") LoadZandor();
}

bool Inventory::HasFinishedTutorial(std::string_view key) const {
    return std::ranges::find(finishedTutorials, key) != finishedTutorials.end();
}

}  // namespace Scripts
