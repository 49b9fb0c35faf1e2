#pragma once

#include "backend/push/notify_payload.h"

namespace Scripts {

/// Pushed when somebody has attacked the player.
struct AttackNotifyPayload : NotifyPayload {
    /// The player's shield took the blow.
    std::optional<bool> hasShields;
    FIELDS_AFTER(NotifyPayload, hasShields)

    Task<> OnReceiveDataTask() override;
};

/// Pushed when somebody has raided the player.
struct RaidNotifyPayload : NotifyPayload {
    std::optional<std::int64_t> stolen;
    FIELDS_AFTER(NotifyPayload, stolen)

    void OnReceiveData() override;
};

}  // namespace Scripts
