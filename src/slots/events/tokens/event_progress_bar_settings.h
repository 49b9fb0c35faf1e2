#pragma once

#include "core/format/time_span.h"
#include "core/prelude.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Scripts {

/// A tier's first reward, as the bar and the popup show it.
struct TierPrize {
    Sprite sprite;
    std::int64_t count = 0;
    Color counterColor{1, 1, 1, 1};

    void ShowOn(Image& picture, Label& counter) const;
};

/// What the token event's bar and popup show of the tier being filled.
struct EventProgressBarSettings {
    Sprite token;
    TierPrize reward;
    bool isRewardManiaEnabled = false;
    TierPrize rm_Reward;
};

/// "26:04:09": the hours run on past a day and are not padded.
std::string FormatRewardManiaTime(TimeSpan time);

}  // namespace Scripts
