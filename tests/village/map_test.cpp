/*
 * Tests the arithmetic of the village map without any scene: where a drag lets the scroll go,
 * which village a release settles on, and how a curved path is followed at an even speed.
 */
#include <gtest/gtest.h>

#include "village/map/map_scroll.h"
#include "village/map/spline_segment_2d.h"

namespace Scripts {
namespace {

MapScroll TenVillages() { return {10, 400, 1920}; }

TEST(MapScrollTest, AReleaseSnapsToAVillage) {
    struct Case {
        const char* story;
        float from, distance;
        int village;
        bool hasMoved;
    };
    // Village n rests at 400 * (n + 1) - 960, so 640 is village 3 and 3040 village 9. Villages 0
    // and 1 would both lie below zero and share the bottom. A drag of 850 reaches 1490, nearest to
    // village 5 at 1440, and goes on to 6.
    for (const auto& [story, from, distance, village, hasMoved] : {
             Case{"a nudge falls back", 640, 80, 3, false},
             Case{"a short swipe goes one up", 640, 81, 4, true},
             Case{"or one down", 640, -100, 2, true},
             Case{"a long one goes one beyond the finger", 640, 850, 6, true},
             Case{"nothing lies above the last", 3040, 200, 9, false},
             Case{"of two at the bottom the lower counts", 0, 100, 1, true},
         }) {
        auto scroll = TenVillages();
        scroll.Press(from);
        EXPECT_EQ(scroll.Release(scroll.Drag(from, distance, 0.1f)), hasMoved) << story;
        EXPECT_EQ(scroll.closerAnchor, village) << story;
    }
}

TEST(MapScrollTest, ADragStopsAtABoundAndIsDampedBeyondIt) {
    // Past a bound only a tenth of the distance counts: 4010 + 100 * 0.1 is 4020.
    for (const auto& [from, distance, to] :
         {std::tuple{3950.f, 200.f, 4000.f}, {50, -200, 0}, {4010, 100, 4020}, {-10, -100, -20}}) {
        EXPECT_FLOAT_EQ(TenVillages().Drag(from, distance, 0.1f), to) << from;
    }
}

TEST(SplineSegment2DTest, LeavesAndArrivesAlongItsDirectionsAtAnEvenPace) {
    // The ends are 500 apart, and 0.8 of that makes handles of 400. Direction 0.5 points right and
    // 0 up, so `c` lies 400 below the end.
    const SplineSegment2D path({0, 0}, 0.5f, {300, 400}, 0, 0.8f);
    EXPECT_LT(glm::distance(path.b, Vec2(400, 0)), 0.01f);
    EXPECT_LT(glm::distance(path.c, Vec2(300, 0)), 0.01f);
    EXPECT_EQ(path.EvaluateNormalized(1.2f), path.d);

    for (int step = 0; step < 16; ++step) {
        const float share = static_cast<float>(step) / 16;
        const float stride = glm::distance(path.EvaluateNormalized(share), path.EvaluateNormalized(share + 1.f / 16));
        EXPECT_NEAR(stride, path.length / 16, 1.5f) << step;
    }
}

}  // namespace
}  // namespace Scripts
