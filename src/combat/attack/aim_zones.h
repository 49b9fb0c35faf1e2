#pragma once

#include "core/async/tap_awaiter.h"

namespace Scripts {

/// Where on the screen the buildings of a village can be struck, in building order.
struct AimZones {
    /// Two for each building. Where they overlap, the earlier one takes the tap.
    TapAwaiter::Triggers taps;
    /// One for each building.
    TapAwaiter::Triggers buildings;

    /// The heart of the building's rectangle, and a square around its aim icon.
    void Add(int building, const Rect& onScreen, Vec2 aimPoint, float triggerSize) {
        constexpr float kHeartShare = 0.6f;
        const Vec2 heartSize = onScreen.size * kHeartShare;
        const Rect heart{onScreen.Center() - heartSize / 2.0f, heartSize};
        taps.emplace_back(heart, building);
        taps.emplace_back(Rect{aimPoint - triggerSize / 2, Vec2(triggerSize)}, building);
        buildings.emplace_back(heart, building);
    }
};

}  // namespace Scripts
