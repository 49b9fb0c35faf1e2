/*
 * Checks how points travel between world, screen and canvas, and which node the pointer finds.
 * Most tests spawn a small tree and compare positions worked out by hand on a screen of 1080 by
 * 1920 pixels. Raycast takes screen points, and its answer depends on drawing order, canvas
 * groups, masks and scale, not on whether the node can be seen.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/coordinates.h"
#include "engine/canvas/raycast.h"
#include "engine/display/display.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

MATCHER_P(IsCloseTo, expected, fmt::format("is close to ({}, {})", expected.x, expected.y)) {
    *result_listener << "at (" << arg.x << ", " << arg.y << ")";
    // Works for two and three dimensions. The depth counts towards the distance although the
    // messages print just x and y.
    return glm::distance(arg, expected) < 0.1f;
}

class CanvasTest : public EngineTest {
protected:
    static std::string NameAt(Vec2 fromCenter) {
        // Points are given from the middle of the screen, which is where a canvas child without a
        // position lies.
        const auto hit = Raycast(Vec2(540, 960) + fromCenter);
        return hit ? hit->name : "nothing";
    }
};

TEST_F(CanvasTest, ScreenPointsSurviveARoundTripThroughAnyCamera) {
    for (const char* lens : {"orthographic: true", "orthographic: true, orthographicSize: 5", "fieldOfView: 60"}) {
        SCOPED_TRACE(lens);
        const auto eye =
            Spawn(fmt::format("{{ position: [3, 20, -10], rotation: [25, 40, 0], Camera: {{ {} }} }}", lens));
        const auto camera = eye->Get<Camera>();
        // The third number is the depth in front of the camera, without which a screen point would
        // not name a single world point.
        const Vec3 point(200, 1500, 7);
        EXPECT_THAT(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(point)), IsCloseTo(point));
        EXPECT_THAT(camera->WorldToViewportPoint(eye->Position() + eye->Forward() * 4.0f),
                    IsCloseTo(Vec3(0.5, 0.5, 4)));
    }
}

TEST_F(CanvasTest, PerspectiveMakesFarThingsSmall) {
    const auto camera = Spawn("Camera: { fieldOfView: 90 }")->Get<Camera>();
    // At 90 degrees the view reaches as far up as it is deep: 10 up at depth 10 is the top edge,
    // 1920.
    EXPECT_THAT(camera->WorldToScreenPoint({0, 10, 10}), IsCloseTo(Vec3(540, 1920, 10)));
    // Twice as deep, the same offset covers half as much: 10 / 20 * 960 = 480 pixels from the
    // middle on both axes.
    EXPECT_THAT(camera->WorldToScreenPoint({10, 10, 20}), IsCloseTo(Vec3(1020, 1440, 20)));
}

TEST_F(CanvasTest, ACanvasCoversTheScreenWhereverItsCameraGoes) {
    const auto display = Display::OpenHeadless(Vec2(540, 1200));
    const auto eye = Spawn("Camera: { isMain: true }");
    for (const char* mode : {"Overlay", "Camera"}) {
        SCOPED_TRACE(mode);
        const auto canvas = Spawn(fmt::format(R"(
            Canvas: {{ renderMode: {} }}
            CanvasScaler: {{ referenceResolution: [540, 960] }}
            children: [{{ name: Corner, rect: {{ anchor: top_right, at: [-50, -50], size: 20 }}, Image: {{}} }}])",
                                              mode));
        const auto corner = canvas->Find("Corner");
        // The camera moves after the canvas was made, so a canvas placed just once at creation
        // would be left behind.
        eye->SetPosition({500, -40, 9});
        eye->SetLocalEuler({10, 20, 30});

        EXPECT_THAT(canvas->Size(), IsCloseTo(Vec2(540, 1200)));
        // The canvas is 540 by 1200 units on 1080 by 2400 pixels, a scale of 2. The corner's
        // middle is then (540 - 50) * 2 = 980 and (1200 - 50) * 2 = 2300.
        EXPECT_THAT(ScreenPointOf(*corner), IsCloseTo(Vec2(980, 2300)));
        EXPECT_THAT(ScreenRectOf(*corner).size, IsCloseTo(Vec2(40, 40)));
        EXPECT_THAT(ScreenToWorld(*canvas, {980, 2300}), IsCloseTo(corner->Position()));
        // The corner reaches 20 pixels from its middle, so an offset of 15 hits it and one of 25
        // misses.
        EXPECT_EQ(Raycast({995, 2315}), corner);
        EXPECT_FALSE(Raycast({1005, 2315}));
        // Otherwise this corner would still be there to catch the pointer in the next mode.
        DestroyImmediate(canvas);
    }
}

TEST_F(CanvasTest, ThePointerHitsWhatIsOnTopEvenIfItIsInvisible) {
    const auto canvas = Spawn(R"(
        Canvas: {}
        children:
          - { name: Button, rect: { size: 100 }, Canvas: { sortingOrder: 20 }, Image: {} }
          - name: Cover
            rect: { size: 400 }
            CanvasGroup: { alpha: 0 }
            Image: { color: clear }
            children: [{ name: Caption, rect: stretch, Label: { text: Hello } }]
    )");
    // Cover comes later among the siblings and wins, since the button's order of 20 has no effect
    // until overrideSorting is set. The caption on top of Cover does not take the pointer.
    EXPECT_EQ(NameAt({0, 0}), "Cover");
    EXPECT_EQ(NameAt({0, 300}), "nothing");

    const auto lifted = canvas->Find("Button")->Get<Canvas>();
    lifted->overrideSorting = true;
    EXPECT_EQ(NameAt({0, 0}), "Button");
    lifted->sortingOrder = -1;
    EXPECT_EQ(NameAt({0, 0}), "Cover");

    canvas->Find("Cover")->Get<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(NameAt({0, 0}), "Button");
    // Disabling a nested canvas takes its node out of the pointer's reach, rather than handing it
    // to the canvas above.
    lifted->SetEnabled(false);
    EXPECT_EQ(NameAt({0, 0}), "nothing");
    lifted->SetEnabled(true);
    canvas->Find("Button")->SetLocalScale(0);
    EXPECT_EQ(NameAt({0, 0}), "nothing");
}

TEST_F(CanvasTest, MasksKeepThePointerFromWhatTheyHide) {
    Spawn(R"(
        Canvas: {}
        children:
          - rect: { size: [200, 800] }
            Mask: {}
            children:
              - { rect: { size: [800, 200] }, Mask: {}, children: [{ name: Row, rect: { size: 900 }, Image: {} }] }
    )");
    // Nested masks intersect. The tall one leaves 100 units to either side and the wide one 100 up
    // and down, so of the 900-unit row just the middle square can be hit.
    EXPECT_EQ(NameAt({90, 90}), "Row");
    EXPECT_EQ(NameAt({110, 0}), "nothing");
    EXPECT_EQ(NameAt({0, 110}), "nothing");
}

TEST_F(CanvasTest, SpriteBoundsFollowTheTransformWhileInactive) {
    const auto sprite =
        Spawn("{ active: false, position: [10, 20], rotation: 90, scale: 2, SpriteRenderer: { size: [40, 10] } }");
    const Bounds bounds = sprite->Get<SpriteRenderer>()->WorldBounds();
    // Doubled, the sprite is 80 by 20, and the quarter turn makes it 20 wide and 80 tall. Around
    // (10, 20) that spans 0 to 20 and -20 to 60.
    EXPECT_THAT(bounds.min, IsCloseTo(Vec3(0, -20, 0)));
    EXPECT_THAT(bounds.max, IsCloseTo(Vec3(20, 60, 0)));
}

}  // namespace
}  // namespace engine
