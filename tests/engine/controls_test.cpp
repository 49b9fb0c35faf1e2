/*
 * Works the controls through simulated pointer, wheel and keyboard input and checks what they
 * report. A test shows a control on a fresh canvas, then taps or drags at offsets from the middle
 * of the screen while frames run. Clicks are gathered in one counter, so a test can also prove
 * that a gesture caused none.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/controls/button.h"
#include "engine/controls/layout.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/text_field.h"
#include "engine/controls/toggle.h"
#include "engine/input/input.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class ControlsTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{540, 960};

    Ref<Node> Show(const std::string& yaml) {
        const auto node = Spawn(yaml, Spawn("Canvas: {}"));
        // One frame lets the layouts settle, so that sizes and hit areas are final before any
        // input.
        RunFrames();
        return node;
    }

    void Drag(Vec2 from, Vec2 to) {
        Input::PointerDown(kMiddle + from);
        // The move is spread over ten frames, because a scroll view needs a speed to coast with
        // after the release. The pointer goes up exactly at the end point.
        for (float i = 1; i <= 10; ++i) {
            Input::PointerMove(kMiddle + Mix(from, to, i / 10));
            RunFrames();
        }
        Input::PointerUp(kMiddle + to);
        RunFrames();
    }

    // A tap is a drag without distance, so the pointer is held still for ten frames.
    void Tap(Vec2 at = Vec2(0)) { Drag(at, at); }

    void CountClicks(const Ref<Node>& node) {
        node->Get<Button>()->onClick.Add(nullptr, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AClickBubblesFromAChildAndNeedsAReleaseOverTheButton) {
    // The button has no picture of its own; its child is what the pointer hits, and the click
    // travels up.
    const auto button = Show("{Button: {}, CanvasGroup: {}, children: [{rect: {size: [200, 200]}, Image: {}}]}");
    CountClicks(button);
    Tap();
    // The child reaches 100 units from the middle, so a release at 60 still clicks. The two drags
    // further down leave or enter the button on the way and count for nothing.
    Drag({0, 0}, {60, 0});
    EXPECT_EQ(clicks, 2);
    Drag({0, 0}, {300, 0});
    Drag({300, 0}, {0, 0});
    button->Get<CanvasGroup>()->interactable = false;
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonMayDestroyItselfInItsClick) {
    const auto button = Show("{rect: {size: [200, 200]}, Image: {}, Button: {}, Toggle: {}}");
    // The handler removes the node while its click is still being delivered, with a toggle on the
    // same node. The captured reference then reads as empty.
    button->Get<Button>()->onClick.Add(button, [button] { DestroyImmediate(button); });
    Tap();
    EXPECT_FALSE(button);
}

TEST_F(ControlsTest, AListTakesTheDragFromItsButtonCoastsAndStopsAtItsEnd) {
    const auto list = Show(R"({rect: {size: [400, 400]}, ScrollView: {content: ./Content}, children: [
        {name: Content, rect: {anchor: stretch_top, pivot: top, size: [0, 800]}, Image: {}, Button: {}}]})");
    const auto content = list->Find("Content");
    CountClicks(content);
    Drag({0, -150}, {0, 150});
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(released, 200);
    // Once the list scrolls, the press is taken from the button, so the release is no click.
    EXPECT_FALSE(content->Get<Button>()->IsPressed());
    RunSeconds(3);
    // The content is 800 tall in a view of 400, so 400 is as far as it goes. Normalized, the
    // bottom is 0.
    EXPECT_EQ(content->AnchoredPosition(), Vec2(0, 400));
    EXPECT_EQ(list->Get<ScrollView>()->NormalizedPosition().y, 0);
    Input::Wheel(kMiddle, {0, 10});
    RunFrames();
    EXPECT_EQ(content->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, NestedLayoutsSettleInOneFrame) {
    const auto column = Show(R"(
        VerticalLayout: {spacing: 10, padding: [0, 20, 0, 20], fitWidth: true, fitHeight: true}
        children:
          - {name: Hidden, active: false, rect: {size: [900, 900]}}
          - {name: Title, rect: {size: [50, 30]}}
          - name: Grid
            GridLayout: {columns: 2, cellSize: [100, 50], fitWidth: true, fitHeight: true}
            children: [{name: A}, {name: B}, {name: C}])");
    // The grid is two cells wide, 200, and two rows tall, 100. Height adds up to 20 + 30 + 10 +
    // 100 + 20 = 180, with the hidden child taking no room or spacing.
    EXPECT_EQ(column->Size(), Vec2(200, 180));
    // Positions are from the column's middle, whose top is at 90: the title's middle is 90 - 20 -
    // 15 = 55. C is alone in its row and is centred, hence x = 0.
    for (const auto& [path, at] : {std::pair{"Title", Vec2(0, 55)}, {"Grid/B", {50, 5}}, {"Grid/C", {0, -45}}}) {
        EXPECT_EQ(Vec2(column->ToLocal(column->Find(path)->Position())), at) << path;
    }
}

TEST_F(ControlsTest, AFieldAsksItsValidatorAndReplacesTheSelection) {
    const auto field =
        Show("{rect: {size: [400, 100]}, Image: {}, Label: {}, TextField: {label: .}}")->Get<TextField>();
    // Returning zero drops the typed character, and any other value is what gets inserted.
    field->validator.Set(nullptr, [](std::u32string&, int, char32_t typed) { return typed == U'!' ? U'\0' : typed; });
    field->SetText("Old");
    Input::Text("ignored");
    Tap();
    // The tap selected the old text, so typing replaces it. The validator drops "!" and Backspace
    // removes the whole last letter, though it takes two bytes in UTF-8.
    Input::Text("Zo!ëé");
    Input::KeyDown(Key::Backspace);
    Tap({0, 500});
    Input::Text("ignored");
    RunFrames();
    EXPECT_EQ(field->Text(), "Zoë");
}

}  // namespace
}  // namespace engine
