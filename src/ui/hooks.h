#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Everything the screen manager and the HUD ask of the features, which set these when they wake.
struct UIHooks {
    static UIHooks& Get() {
        static PerRun<UIHooks> hooks;
        return *hooks;
    }

    // While one of these holds, the player stays on the current screen.
    Hook<bool()> IsSlotMachineBusy;
    Hook<bool()> IsShopShowingParticles;
    Hook<bool()> IsVisitShowing;

    /// A building is going up, which keeps the player from the slot machine and the menu.
    Hook<bool()> IsUpgrading;
    /// The village is finished, and can only be left for its result screen.
    Hook<bool()> IsVillageComplete;
    /// How many levels that building of the shown village has; nothing while no village is shown.
    Hook<std::optional<int>(int building)> GetUpgradeCount;

    /// `SwitchScreen` has brought a player of the first location to the village or its menu.
    Hook<void()> OnFirstVillageReached;

    /// Counts the coin counter up by that much.
    Hook<void(std::int64_t count)> AddCoinsAnimated;

    Hook<void()> OnBeforeMenu;
    Hook<void()> OnAfterMenu;
};

}  // namespace Scripts
