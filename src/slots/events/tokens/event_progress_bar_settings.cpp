/*
 * Paints a tier's prize on a picture and its counter, and formats the reward mania countdown with
 * hours that do not wrap at 24.
 */
#include "slots/events/tokens/event_progress_bar_settings.h"

#include "core/format/int_extension.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace Scripts {

void TierPrize::ShowOn(Image& picture, Label& counter) const {
    picture.sprite = sprite;
    counter.SetText(IntExtension::CutCountFormat(count));
    counter.color = counterColor;
}

std::string FormatRewardManiaTime(TimeSpan time) {
    return fmt::format("{}:{}", std::chrono::floor<std::chrono::hours>(time).count(), FormatMinutesSeconds(time));
}

}  // namespace Scripts
