#pragma once

#include <vector>

namespace Scripts {

/// The arithmetic of scrolling up a column of villages. Positions are pixels from the bottom.
struct MapScroll {
    MapScroll() = default;
    MapScroll(int villages, float itemOffset, float viewHeight);

    /// The distance between two villages.
    float itemOffset = 0;
    float upperBound = 0;
    /// The position that puts each village in the middle of the view, as far as the bottom allows.
    std::vector<float> anchors;
    /// Where a release goes.
    int closerAnchor = 0;

    void Press(float position);
    /// The position after a drag, which stops at a bound and counts only `fadePower` times beyond one.
    float Drag(float position, float distance, float fadePower);
    /// Moves `closerAnchor` on by one village after a long enough drag, and tells whether it did.
    bool Release(float position);

private:
    int NearestAnchor(float position) const;

    float scrollDirection = 0;
};

}  // namespace Scripts
