/*
 * Turns a drag on the map into a position and, at its end, a village to settle on. The calls go
 * Press, any number of Drag, then Release; the caller keeps the position and passes it in each
 * time. Only the net drag and the chosen anchor are kept here.
 */
#include "village/map/map_scroll.h"

#include <algorithm>
#include <cmath>

namespace Scripts {

MapScroll::MapScroll(int villages, float itemOffset, float viewHeight)
    : itemOffset(itemOffset), upperBound(itemOffset * static_cast<float>(villages)) {
    for (int i = 1; i <= villages; ++i) {
        // With villages 400 apart and a view of 1000, the anchors are 0, 300, 700; the first would
        // be -100 without the clamp.
        anchors.push_back(std::max(itemOffset * static_cast<float>(i) - viewHeight / 2, 0.0f));
    }
}

void MapScroll::Press(float position) {
    scrollDirection = 0;
    closerAnchor = NearestAnchor(position);
}

float MapScroll::Drag(float position, float distance, float fadePower) {
    if (position < 0 || position > upperBound) distance *= fadePower;
    // With a bound of 1200, a drag of 30 from 1190 stops at 1200 and adds nothing to
    // scrollDirection. The next 30 leads to 1230, and only drags from there are faded.
    if (position < upperBound && position + distance > upperBound) return upperBound;
    if (position > 0 && position + distance < 0) return 0;
    scrollDirection += distance;
    return position + distance;
}

bool MapScroll::Release(float position) {
    constexpr float kSwipeShare = 0.2f;
    const float travelled = std::abs(scrollDirection);
    if (travelled <= kSwipeShare * itemOffset) return false;
    // After more than a whole village the anchor from Press is out of date, so the step is counted
    // from where the drag ended. At 400 apart, a net drag of 80 or less is ignored, and one up to
    // 400 steps from the pressed village.
    if (travelled > itemOffset) closerAnchor = NearestAnchor(position);

    const int target = closerAnchor + (scrollDirection > 0 ? 1 : -1);
    if (target < 0 || target >= std::ssize(anchors)) return false;
    closerAnchor = target;
    return true;
}

int MapScroll::NearestAnchor(float position) const {
    const auto nearest =
        std::ranges::min_element(anchors, {}, [&](float anchor) { return std::abs(position - anchor); });
    return static_cast<int>(nearest - anchors.begin());
}

}  // namespace Scripts
