/*
 * Checks rich text from parsing to layout. The first tests call the parser directly and compare
 * plain text or the colour and size of each character. LabelTest spawns a Label in a box of a
 * given size and reads its Layout, which follows later changes to the text, the box and the
 * alignment.
 */
#include <gmock/gmock.h>

#include "engine/canvas/label.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

TEST(RichTextTest, TagsVanishAndEverythingElseIsText) {
    // A tag with an invalid value stays as text, while a stray closing tag vanishes. Inside
    // noparse tags are text, but the size tag after it is a tag again. Each undecodable byte
    // becomes its own U+FFFD: FF, E2 and 82 make three.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#FF0000>red</color> <size=50>big</size>", "red big"},
        {"5 <sprite=0> or <sprite index= 0>", "5  or "},
        {"stray</color></size>", "stray"},
        {"a < b > c <b> <", "a < b > c <b> <"},
        {"<color=#F00><size=-4><size=nan><sprite=-1>", "<color=#F00><size=-4><size=nan><sprite=-1>"},
        {"<noparse><size=9></noparse><size=9>", "<size=9>"},
        {"Zo\xC3\xAB \xFF\xE2\x82", "Zo\u00EB \uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(PlainText(text), plain);
}

TEST(RichTextTest, NestedTagsUnwindInOrder) {
    const auto read = ParseRichText("<color=#112233>a<size=50%><color=#44556677>b</color>c</size></color>d", 40);
    ASSERT_EQ(read.size(), 4u);
    const auto is = [](char32_t code, std::optional<std::uint32_t> color, float size) {
        return testing::FieldsAre(code, std::nullopt, color, size);
    };
    // A six-digit colour gets alpha FF, and 50% of 40 is 20. Closing the inner colour returns to
    // the outer one while the size stays 20 until its own tag closes.
    EXPECT_THAT(read, testing::ElementsAre(is('a', 0x112233FF, 40), is('b', 0x44556677, 20), is('c', 0x112233FF, 20),
                                           is('d', std::nullopt, 40)));
}

TEST(RichTextTest, ALiteralCannotEscapeItsRun) {
    // The second name closes a noparse by itself, so merely wrapping a name in noparse tags would
    // let its sprite tag through.
    for (const std::string name : {"<size=900>Bob", "</noparse><sprite=0>", "</color>", "<noparse>", "<"}) {
        EXPECT_EQ(PlainText("<color=#FF0000>" + LiteralText(name) + "</color>!"), name + "!");
    }
}

class LabelTest : public EngineTest {
protected:
    Ref<Label> MakeLabel(Vec2 box, const std::string& fields) {
        // Doubled braces are literal ones to fmt. The fields are pasted in unquoted, so a comma in
        // them starts the next field.
        return Spawn(fmt::format("{{ rect: {{ size: [{}, {}] }}, Label: {{ {} }} }}", box.x, box.y, fields))
            ->Get<Label>();
    }
};

TEST_F(LabelTest, WrapsAtSpacesAndShrinksOnlyWhenItMust) {
    struct Case {
        Vec2 box;
        std::string fields;
        int lines;
        bool shrinks;
    };
    // A word too wide for its line shrinks first and is broken only when minSize forbids that:
    // "Congratulations" takes one line, or two with minSize 40. Even 100 letters at 30 must report
    // an extent within the box.
    const Case cases[] = {
        {{900, 60}, "text: A gift on the wind", 1, false},
        {{200, 60}, "text: A gift on the wind", 1, true},
        {{200, 200}, "text: A gift on the wind, wrap: true", 2, false},
        {{200, 70}, "text: A gift on the wind, wrap: true", 2, true},
        {{200, 200}, "text: Congratulations, wrap: true", 1, true},
        {{200, 200}, "text: Congratulations, wrap: true, minSize: 40", 2, false},
        {{200, 60}, "minSize: 30, text: " + std::string(100, 'W'), 1, true},
        {{200, 80}, "minSize: 30, wrap: true, text: " + std::string(100, 'W'), 2, true},
        {{900, 200}, R"(text: "one\n\nthree")", 3, false},
    };
    for (const auto& [box, fields, lines, shrinks] : cases) {
        SCOPED_TRACE(fields);
        const TextLayout& layout = MakeLabel(box, "size: 40, " + fields)->Layout();
        EXPECT_EQ(layout.lineCount, lines);
        EXPECT_EQ(layout.size < 40, shrinks);
        EXPECT_TRUE(layout.extent.x <= box.x + 0.1f && layout.extent.y <= box.y + 0.1f);
    }
}

TEST_F(LabelTest, ItsPreferredSizeHoldsTheTextWithoutShrinking) {
    for (const char* wrap : {"true", "false"}) {
        const auto label = MakeLabel({300, 10}, fmt::format("style: counter, wrap: {}", wrap));
        label->SetText("Collect 250 <sprite=0> to win the chest");
        EXPECT_LT(label->Layout().size, label->size);

        label->node->SetSize(label->PreferredSize());
        EXPECT_EQ(label->Layout().size, label->size);
        EXPECT_EQ(label->Layout().pictures.size(), 1u);
    }
}

TEST_F(LabelTest, AlignsInItsBoxAndFallsBackForOtherScripts) {
    const auto label = MakeLabel({400, 200}, "text: A\u03A9\u05D0, align: Left, verticalAlign: Bottom");
    // Copied, because the label is laid out again below and the two results are compared.
    const TextLayout low = label->Layout();
    EXPECT_EQ(low.glyphs.front().position.x, 0);
    EXPECT_NE(low.glyphs.front().font, low.glyphs.back().font);

    label->align = TextAlign::Right;
    label->verticalAlign = VerticalAlign::Top;
    const Vec2 moved = label->Layout().glyphs.front().position - low.glyphs.front().position;
    // Going from bottom left to top right shifts the text by the free space on both axes, the box
    // minus the text's extent.
    EXPECT_LT(glm::distance(moved, Vec2(400, 200) - low.extent), 0.01f);
}

}  // namespace
}  // namespace engine
