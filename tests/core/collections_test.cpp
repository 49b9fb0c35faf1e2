/*
 * Exercises tables, the instance pool, the weighted draw and the bounds helpers through small
 * objects built from text. Each test fixes behaviour at an edge, such as a repeated key, a double
 * return or an inactive child.
 */
#include "core/extensions/transform_extension.h"
#include "core/extensions/weighted_random.h"
#include "core/pool/dynamic_pool.h"
#include "core/tables/asset_tables.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

using TableTest = PhoneTest;
using DynamicPoolTest = PhoneTest;
using ExtensionsTest = PhoneTest;

// The first lookup meets the second row with key a and throws. Later lookups use what was gathered
// up to that point: the first a is found, while b, which follows the repeat, is not.
TEST_F(TableTest, ARepeatedKeyFailsTheFirstLookupAndHidesTheRowsAfterIt) {
    AddData("Paints", "{ class: TableColors, items: [{ key: a, value: [1, 0, 0] }, { key: a }, { key: b }] }");
    const auto paints = LoadData<TableColors>("Paints");
    EXPECT_THROW(paints->GetItem("a"), std::logic_error);
    EXPECT_EQ(paints->At("a").value, (Color{1, 0, 0}));
    EXPECT_EQ(paints->GetItem("b"), nullptr);
}

TEST_F(TableTest, ClassesMatchExactly) {
    const auto image = Node::Create("Picture")->Add<Image>();
    TypeTable<Graphic> table;
    // The empty row must be passed over without being dereferenced.
    table.items = {nullptr, image};
    EXPECT_EQ(table.GetItem<Image>(), image);
    EXPECT_FALSE(table.TryGetItem(typeid(Graphic)));
    EXPECT_THROW(table.GetItem<Label>(), std::out_of_range);
}

TEST_F(DynamicPoolTest, ReusesTheOldestReturnedInstanceAndResetsItsPlace) {
    AddTemplate("Coin", "{ Image: {}, position: [5, 5], scale: 2 }");
    const auto source = LoadTemplate("Coin")->Get<Image>();
    auto& pool = DynamicPool::Instance();
    const auto first = pool.Get(source), second = pool.Get(source);
    EXPECT_EQ(second->node->name, "Coin(1)");

    // The first coin is due back after half a second and the second at once, so the second is the
    // oldest in the pool although it was returned later in the code.
    pool.Return(first, 0.5f);
    pool.Return(second);
    pool.Return(second);
    EXPECT_THAT(TakeLogged(LogType::Error), testing::ElementsAre(testing::HasSubstr("Has no component Coin(1)")));
    EXPECT_TRUE(first->node->IsActive());
    RunSeconds(0.5);
    EXPECT_FALSE(first->node->IsActive());

    const auto purse = Node::Create("Purse");
    EXPECT_EQ(pool.Get(source, purse), second);
    EXPECT_TRUE(second->node->IsActiveInHierarchy());
    EXPECT_EQ(second->node->Parent(), purse);
    // The template's position of 5, 5 and scale of 2 are not restored; a reused instance sits at
    // its parent's origin with scale 1.
    EXPECT_EQ(second->node->WorldMatrix(), Mat4(1));

    DestroyImmediate(first->node);
    pool.Return(first);
    // The first coin was already waiting in the pool when it was destroyed, so the pool has to
    // skip it and make a third instance.
    EXPECT_EQ(pool.Get(source)->node->name, "Coin(2)");
}

TEST_F(ExtensionsTest, AWeightedDrawOfZeroGoesToTheFirstItem) {
    struct Option {
        int index, weight;
        int Weight() const { return weight; }
    };
    std::array<int, 3> wins{};
    for (int i = 0; i < 5000; ++i) ++wins.at(WeightedRandom::RandomItem<Option>({{0, 3}, {1, 0}, {2, 2}}).index);
    // The weights add up to 5. If a draw is one of 0 to 4 and goes to the first running total (3,
    // 3, 5) that reaches it, the first item wins on 0 to 3, or 4000 of 5000 times. The tolerance
    // of 120 is about four standard deviations.
    EXPECT_NEAR(wins[0], 4000, 120);
    EXPECT_EQ(wins[1], 0);
}

TEST_F(ExtensionsTest, TheScreenRectangleCoversInactiveSpritesToo) {
    const auto camera = Spawn("{ position: [0, 0, -10], Camera: { orthographic: true } }")->Get<Camera>();
    const auto house = Spawn(R"(children:
        - { SpriteRenderer: { size: [100, 40] } }
        - { SpriteRenderer: { size: [20, 20] }, position: [0, 100], active: false })");
    const auto rectangle = BoundsExtension::GetRectangle(TransformExtension::GetBounds(house), camera);
    // The large sprite spans -20 to 20 in height and the inactive one 90 to 110, which together
    // makes 130. The origin is the screen's centre less 50 and 20.
    EXPECT_EQ(rectangle, (Rect{Screen::Size() / 2.0f - Vec2(50, 20), {100, 130}}));
}

}  // namespace
}  // namespace Scripts
