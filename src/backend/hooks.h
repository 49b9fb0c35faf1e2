#pragma once

#include <cstdint>
#include <vector>

#include "core/records/enums.h"
#include "engine/base/hook.h"
#include "engine/base/per_run.h"
#include "engine/tasks/task.h"

namespace Scripts {

/// What the backend needs of the layers above it. Each is set by the class named; an unset hook does nothing.
struct BackendHooks {
    static BackendHooks& Get() {
        static engine::PerRun<BackendHooks> hooks;
        return *hooks;
    }

    // The flows of the application.
    engine::Hook<void(bool isCausedByFacebookLogin, bool needFirebaseRefresh)> Relogin;
    engine::Hook<void(bool hasFocus)> OnApplicationFocus;

    // CoinsCounter_Widget and TopToolbar_Widget.
    engine::Hook<void(std::int64_t coins)> ShowCoins;
    engine::Hook<void(int shields)> ShowShields;
    engine::Hook<void(int stars)> ShowStars;

    // BuildingManager. The village on show is another player's during an attack, a raid or a visit.
    engine::Hook<bool()> IsForeignVillageShown;
    engine::Hook<void(const std::vector<int>& levels)> ShowBuildingLevels;
    engine::Hook<void(const std::vector<bool>& broken)> ShowBrokenBuildings;

    // Pets_Widget and PetLocalPushNotification.
    engine::Hook<void()> RefreshPetButtons;
    engine::Hook<void()> RefreshPetReminders;

    // GameEventSettings.
    engine::Hook<void()> ClearGameEvents;

    // News.
    engine::Hook<engine::Task<>()> GetNews;
    engine::Hook<void()> UpdateNewsBadge;

    // Gifts and ConnectWithFB_Popup.
    engine::Hook<engine::Task<>(GiftType type)> LoadGiftFriends;
    engine::Hook<void()> ShowConnectWithFacebook;
};

}  // namespace Scripts
