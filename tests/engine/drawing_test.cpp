/*
 * Draws scenes into a headless display and reads back single pixels, or counts the batches a scene
 * needs. Pixels are addressed from the middle of the screen with y up, the same way nodes are
 * placed on a canvas. Colours are compared loosely, as blending and JPEG compression shift them
 * slightly.
 */
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/display/display.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/scene_drawing.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

MATCHER_P(LooksLike, color, fmt::format("looks like ({}, {}, {})", color.r, color.g, color.b)) {
    *result_listener << fmt::format("it is ({}, {}, {})", arg.r, arg.g, arg.b);
    // The three differences are summed, so the tolerance is shared between the channels. Alpha is
    // ignored.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 10;
}

/// Looks at real pixels, drawn without a desktop.
class DrawingTest : public EngineTest {
protected:
    // Captured rows run downwards, hence the minus for y.
    Pixel Seen(int x, int y) const { return display->Capture().At(540 + x, 960 - y); }

    Ref<Image> ShowImage(const std::string& fields) {
        // One picture is on show at a time, so the reference returned by an earlier call becomes
        // empty here.
        DestroyImmediate(canvas);
        canvas = Spawn("{ Canvas: {}, children: [{ rect: { size: 200 }, Image: { " + fields + " } }] }");
        return canvas->GetInChildren<Image>();
    }

    std::unique_ptr<Display> display = Display::OpenHeadless();
    Ref<Node> canvas;
};

TEST_F(DrawingTest, WorldSpritesAndCanvasesInterleaveBySortingOrder) {
    const auto scene = Spawn(R"(
        children:
          - { position: [0, 0, -1000], Camera: { isMain: true, orthographic: true, cullingMask: [0] } }
          - Canvas: { renderMode: Camera }
            Image: { color: "#FF0000" }
            children:
              - { rect: { size: 100 }, Canvas: { overrideSorting: true, sortingOrder: 2 }, Image: { color: "#0000FF" } }
          - { SpriteRenderer: { size: 200, sortingOrder: 1, color: "#00FF00" } }
          - { position: [0, 0, 5], SpriteRenderer: { size: 300, sortingOrder: 1 } }
          - { layer: 3, SpriteRenderer: { size: 900, sortingOrder: 9 } }
          - SortingGroup: { sortingOrder: -1 }
            children: [{ SpriteRenderer: { size: 900, sortingOrder: 9 } }]
          - rect: { at: [0, 600], size: 100 }
            Mask: {}
            children: [{ SpriteRenderer: { size: 900, sortingOrder: 9, color: black } }]
    )");
    // Order 2 puts the blue square on top, although its parent canvas lies at the very bottom of
    // what is visible.
    EXPECT_THAT(Seen(0, 0), LooksLike(kBlue));
    // Green and white share order 1, so the one nearer the camera covers the other. White is
    // larger and shows beyond 100 units.
    EXPECT_THAT(Seen(0, 75), LooksLike(kGreen));
    EXPECT_THAT(Seen(0, 125), LooksLike(kWhite));
    // Red remains because the other large sprites stay away: layer 3 is culled, the group's order
    // -1 outranks the 9 inside it, and the black one is cut to the 100-unit mask around y = 600.
    EXPECT_THAT(Seen(0, 300), LooksLike(kRed));
    EXPECT_THAT(Seen(0, 600), LooksLike(kBlack));
}

TEST_F(DrawingTest, FillsShowTheirShare) {
    struct Case {
        std::string fields;
        glm::ivec2 shown;
        glm::ivec2 hidden;
    };
    // The image spans -100 to 100, so a quarter ends at -50, between the two points. An eighth of
    // a turn is 45 degrees clockwise from the top: (40, 60) lies at about 34 degrees and (60, 40)
    // at 56. The round shape has radius 100, with the points at about 92 and 106.
    const Case cases[] = {
        {"fillAmount: 0.25", {-55, 0}, {-45, 0}},
        {"fillAmount: 0.25, fillReversed: true", {55, 0}, {45, 0}},
        {"fillAmount: 0.25, fillMethod: Vertical", {0, -55}, {0, -45}},
        {"fillAmount: 0.125, fillMethod: Radial", {40, 60}, {60, 40}},
        {"fillAmount: 0.875, fillMethod: Radial", {-60, 40}, {-40, 60}},
        {"fillAmount: 0.125, fillMethod: Radial, fillReversed: true", {-40, 60}, {40, 60}},
        {"round: true", {65, 65}, {75, 75}},
    };
    for (const auto& [fields, shown, hidden] : cases) {
        ShowImage(fields);
        EXPECT_THAT(Seen(shown.x, shown.y), LooksLike(kWhite)) << fields;
        EXPECT_THAT(Seen(hidden.x, hidden.y), LooksLike(kBlack)) << fields;
    }
}

TEST_F(DrawingTest, GreyMixesEvenlyAtAnyOpacity) {
    const auto image = ShowImage("saturation: 0");
    image->sprite = Sprite::FromBitmap(Bitmap(4, 4, kRed));
    // Red adds about 0.3 to the brightness, and 0.3 * 255 is roughly 76.
    EXPECT_THAT(Seen(0, 0), LooksLike(Pixel{76, 76, 76}));
    image->saturation = 0.5f;
    image->color.a = 0.5f;
    // Halfway to grey, red becomes about 166 and the others 38; half opacity over black halves
    // them again. Fading must not change the share of grey.
    EXPECT_THAT(Seen(0, 0), LooksLike(Pixel{83, 19, 19}));
}

TEST_F(DrawingTest, ACamerasStillKeepsWhatItSawTheRightWayUp) {
    const auto scene = Spawn(R"(
        children:
          - { position: [0, 0, -10], Camera: { enabled: false, orthographic: true } }
          - { position: [0, 500], SpriteRenderer: { size: 600, color: "#00FF00" } }
    )");
    // The camera is disabled, so it takes part in no normal drawing and renders just for this
    // call.
    const Sprite still = scene->GetInChildren<Camera>()->RenderToSprite();
    // The still has to keep its own pixels, as the scene is gone before it is shown.
    DestroyImmediate(scene);
    ShowImage("")->sprite = still;
    // The sprite filled y from 200 to 800 of a view 1920 tall. Shrunk to 200 units that is about
    // 21 to 83, so a flipped still would swap the two colours.
    EXPECT_THAT(Seen(0, 50), LooksLike(kGreen));
    EXPECT_THAT(Seen(0, -50), LooksLike(kBlack));
}

TEST_F(DrawingTest, AJpegCaptureDecodesAndOtherBytesDoNot) {
    ShowImage("color: '#FF0000'");
    const std::string jpeg = display->CaptureJpeg(50);
    EXPECT_THAT(Bitmap::Decode(jpeg).value().At(540, 960), LooksLike(kRed));
    // Empty, foreign and cut-off data must give an empty sprite rather than throw.
    for (const std::string& bytes : {std::string(), std::string("<html>"), jpeg.substr(0, 30)}) {
        EXPECT_FALSE(Sprite::Decode(bytes));
    }
}

TEST_F(DrawingTest, RowsShareDrawCallsUntilOneCoversAnother) {
    canvas = Spawn("Canvas: {}");
    for (int row = 0; row < 12; ++row) {
        // Rows are 120 apart and 100 tall, so none overlap. All pills can then go in one call and
        // all labels in a second, instead of two calls per row.
        Spawn(fmt::format("{{ rect: {{ at: [0, {}], size: [600, 100] }}, Image: {{ sprite: kit/pill }}, "
                          "Label: {{ style: counter, text: Row {} }} }}",
                          row * 120 - 700, row),
              canvas);
    }
    EXPECT_EQ(DrawScene().Batches().size(), 2u);

    Spawn("{ rect: { size: 400 }, Image: { sprite: kit/panel } }", canvas);
    // The panel covers labels already drawn, so it cannot join the pills' call beneath them and
    // needs its own.
    EXPECT_EQ(DrawScene().Batches().size(), 3u);

    // A row that the panel does not touch joins the first two calls, not the panel's.
    Spawn("{ rect: { at: [0, 850], size: [600, 100] }, Image: { sprite: kit/pill }, Label: { text: Last } }", canvas);
    EXPECT_EQ(DrawScene().Batches().size(), 3u);
}

}  // namespace
}  // namespace engine
