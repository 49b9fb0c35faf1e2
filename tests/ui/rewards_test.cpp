/*
 * Drives the reward popup and the effects around it through simulated time. The fixture spawns a
 * UI manager whose popup source is a plain canvas and notes in `credits` what reaches the coin
 * hook and the spin counter. Most run tests open a popup with its rewards loaded, start a run, let
 * some seconds pass, and then compare the counts on screen with the credits given. The rest call
 * the layout, the anchors, the flying symbols and the curve controller directly and check exact
 * positions.
 */
#include "core/state/inventory.h"
#include "ui/hooks.h"
#include "ui/rewards/fly_symbol.h"
#include "ui/rewards/gift_particle_item_resource.h"
#include "ui/rewards/particle_curve_controller.h"
#include "ui/rewards/reward_popup.h"
#include "ui/screens/ui_manager.h"

#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

using testing::ElementsAre;

class RewardsTest : public PhoneTest {
protected:
    RewardsTest() {
        AddTemplate("PlainCanvas", "Canvas: {}");
        Spawn(
            "UIManager: { initAtStart: false, popupCanvasSource: PlainCanvas, popups: { items: [rewards/Reward_Popup] "
            "} }");
        Instantiate(LoadTemplate("rewards/RewardsSettings"));
        // Coins are noted where the interface is asked to animate them, spins where the inventory
        // changes, so one list shows both in the order they happen.
        UIHooks::Get().AddCoinsAnimated.Set(nullptr,
                                            [this](auto count) { credits.push_back(fmt::format("{} coins", count)); });
        Inventory::Instance().Spins.OnChange.Add(
            nullptr, [this](int spins) { credits.push_back(fmt::format("{} spins", spins)); });
        RunFrames(5);
    }

    // Waits for the visuals of the given rewards before showing, so a run started on the returned
    // popup finds them loaded.
    Ref<Reward_Popup> Open(const std::vector<Reward>& rewards) {
        const auto popup = Reward_Popup::Initialize(true, true);
        popup->Init();
        Await(WhenAll(popup->LoadItems(rewards)));
        Await(popup->Show());
        return popup;
    }

    static std::vector<std::string> ShownCounts() {
        std::vector<std::string> counts;
        for (const auto& item : FindObjectsOfType<GiftParticleItemResource>()) {
            // Items at half size or less are still growing or already shrinking, and do not count
            // as shown.
            if (item->uiContent->WorldScale().x > 0.5f) counts.push_back(item->counter->Text());
        }
        return counts;
    }

    std::vector<std::string> credits;
};

TEST_F(RewardsTest, ItemsAreLaidOutInCentredRows) {
    const auto popup = Reward_Popup::Initialize(false, false);
    // A row reaches half of 100 per item to each side: three items end at ±150, two at ±100. Rows
    // stack likewise with 270 each, at ±270 for two and ±405 for three. Each threshold the count
    // exceeds adds a row, so 4 items against 1 and 2 get three rows of two, which is six places.
    popup->horizontalSize = {100};
    popup->verticalSize = {.screenValue = 0.25f};
    const std::tuple<int, std::vector<int>, std::vector<Vec2>> cases[] = {
        {0, {}, {}},
        {1, {3}, {{0, 0}}},
        {5, {3}, {{-150, 270}, {0, 270}, {150, 270}, {-100, -270}, {100, -270}}},
        {4, {2, 4}, {{-100, 270}, {100, 270}, {-100, -270}, {100, -270}}},
        {4, {1, 2}, {{-100, 405}, {100, 405}, {-100, 0}, {100, 0}, {-100, -405}, {100, -405}}},
    };
    for (const auto& [count, thresholds, positions] : cases) {
        popup->stringsPerItems = thresholds;
        EXPECT_EQ(popup->LayoutElements(count).positions, positions) << count;
    }
}

TEST_F(RewardsTest, AfterTheTapEachKindIsCreditedOnceWithItsTotal) {
    std::vector<Reward> rewards{{"coin", 100, "s", 2}, {"spin", 7, "s", 1}, {"coin", 50, "s", 2}};
    bool wasTap = false;
    int completions = 0;
    const auto run =
        Open(rewards)->RunItemsSingleParticles(rewards, 0.1f, 0.5f, [&] { return wasTap; }, [&] { ++completions; });
    RunSeconds(5);
    // Without a tap the items stay up, repeats apart; the first completion has come, but no
    // credit.
    EXPECT_THAT(ShownCounts(), ElementsAre("7", "100", "50"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(credits.empty());

    wasTap = true;
    Await(run);
    RunFrames();
    EXPECT_THAT(credits, ElementsAre("7 spins", "150 coins"));
    // The run adds repeats to the first reward of their kind in the caller's own vector, 100 + 50
    // here, so the vector has to outlive the run.
    EXPECT_EQ(rewards[0].count, 150);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(FindObjectOfType<GiftParticle_Item>());
}

TEST_F(RewardsTest, ARepeatThatAppearsAfterTheRunHasEndedDoesNoHarm) {
    std::vector<Reward> rewards{{"food", 1, "_daily"}, {"food", 2, "_daily"}};
    // With 10 seconds between items and the tap already given, the run ends before the second food
    // is due. Its amount is credited all the same: 1 + 2 makes 3.
    Await(Open(rewards)->RunItemsSingleParticles(rewards, 10, 0, [] { return true; }));
    RunSeconds(10);
    EXPECT_EQ(Inventory::Instance().PetsPremiumFoodPacksCount.Value(), 3);
}

TEST_F(RewardsTest, GiftBoxItemsAreShownButLeaveTheCountersToTheRefresh) {
    const std::vector<Reward> rewards{{"coin", 1500}, {"spin", 25}, {"exp", 300, "_offer"}};
    const auto run = Open(rewards)->RunItems(rewards, 0);
    RunSeconds(0.6);
    EXPECT_THAT(ShownCounts(), ElementsAre("1.5K", "25", "300"));
    Await(run);
    // Coins and spins are only shown by this run, while the exp reward does go into the inventory.
    EXPECT_TRUE(credits.empty());
    EXPECT_EQ(Inventory::Instance().PetsExpElixirVolume.Value(), 300);
}

TEST_F(RewardsTest, ARewardWithoutAVisualFailsTheRunAndLeavesNoItemsBehind) {
    // Opening with an empty list leaves nothing to load, so the exception comes from the run, when
    // it gets to the gem.
    EXPECT_THROW(Await(Open({})->RunItems({{"coin", 1}, {"gem", 1}}, 0.1f)), std::out_of_range);
    RunSeconds(3);
    EXPECT_FALSE(FindObjectOfType<GiftParticle_Item>());
}

TEST_F(RewardsTest, AnchorsSpreadToTheTargetHoweverOftenTheyAreAligned) {
    const auto item =
        GiftParticle_Item::Create({"coin"}, UIManager::Instance().PopupCanvas()->node).As<GiftParticleItemResource>();
    const auto placeOf = [&](int anchor) { return Vec2(item->anchors.at(anchor).transform->Position()); };
    const Vec2 first = placeOf(0), middle = placeOf(1), last = placeOf(2);
    item->screenAnchor = {-0.5f, 0.5f};
    item->pixelOffset = {80, -100};
    // The second pass shows that the shift does not pile up.
    for (int i = 0; i < 2; ++i) item->AlignAnchors();
    EXPECT_EQ(placeOf(0), first);
    // The target is the pixel offset added to (0, 1920). The last anchor moves all the way, the
    // middle one half as far, and the first stays.
    EXPECT_EQ(placeOf(1), middle + (Vec2(80, 1820) - last) / 2.0f);
    EXPECT_EQ(placeOf(2), Vec2(80, 1820));
}

TEST_F(RewardsTest, SymbolsFlyAlongACurveAndTheFirstArrivalIsReported) {
    const auto sky = Node::Create("Sky");
    const SymbolFlight flight{.source = LoadTemplate("fx/FlyCoin"), .count = 3, .duration = 0.5f, .delay = 0.1f};
    int arrivals = 0;
    const auto batch = FlySymbol::FlySymbols(flight, {0, 0, 0}, {400, 0, 0}, sky, [&] { ++arrivals; });
    // A wait of 0.1 before each symbol, the first included, puts the arrivals at 0.6, 0.7 and 0.8
    // seconds, so at 0.65 two are still flying.
    RunSeconds(0.65);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(sky->ChildCount(), 2);
    Await(batch);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(sky->ChildCount(), 0);

    FlySymbol symbol(flight, {0, 0, 0}, {400, 0, 0}, {0, 400, 0}, sky);
    EXPECT_TRUE(symbol.Tick(0.25f));
    // Halfway along a quadratic curve the start, control and end points weigh 1/4, 1/2 and 1/4: x
    // is 400 / 4 and y is 400 / 2.
    EXPECT_EQ(sky->Child(0)->Position(), Vec3(100, 200, 0));
    EXPECT_FALSE(symbol.Tick(0.25f));
}

TEST_F(RewardsTest, ACurveControllerEasesItsParticlesTowardsTheInput) {
    const auto effect = Spawn(R"(
ParticleSystem: {}
ParticleCurveController:
  { value: 1, softness: 30, RateOverTime: [{ target: ., mul: 40 }], PositionY: [{ target: ., mul: 10, startPos: 5 }] })");
    RunFrames();
    // One frame of 1/60 second at softness 30 covers half the way from 0 to the target of 40.
    EXPECT_NEAR(effect->Get<ParticleSystem>()->rate, 20, 0.01);
    // Zero softness jumps straight to the input, so the position is 5 + 10 * 1.
    effect->Get<ParticleCurveController>()->softness = 0;
    RunFrames();
    EXPECT_EQ(effect->AnchoredPosition(), Vec2(0, 15));
}

}  // namespace
}  // namespace Scripts
