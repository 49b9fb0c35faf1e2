/*
 * Checks the widgets that surround the screens: the stacks of offer buttons, the menu badge, the
 * shield row and the coin counter. The fixture fetches the live widgets from the screen manager,
 * and the tests change the shared inventory or call a widget directly. Several tests start a
 * change while an earlier one is still running, because the final state must depend on the last
 * request and not on the timing.
 */
#include "backend/records/offers.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "tests/ui/interface_test.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/hud/menu_widget.h"
#include "ui/hud/tool_bar_items_widget.h"
#include "ui/hud/top_toolbar_widget.h"

namespace Scripts {

class HudTest : public InterfaceTest {
protected:
    // A bare behaviour that keeps its record and counts clicks, so a test can tell which offer a
    // tapped button belongs to.
    struct Offer : ToolBarBehaviour {
        std::shared_ptr<IToolBarData> record;
        int clicks = 0;

        std::shared_ptr<IToolBarData> Data() const override { return record; }
        void SetData(std::shared_ptr<IToolBarData> data) override { record = std::move(data); }
        bool NeedShowNotification() override { return false; }
        void OnItemClick() override { ++clicks; }
    };

    std::shared_ptr<Offer> AddOffer(const std::string& id) {
        const auto record = std::make_shared<SpecialOfferPayload>();
        record->id = id;
        const auto offer = std::make_shared<Offer>();
        offer->SetData(record);
        offer->ItemSource = LoadTemplate("hud/ToolBarItem")->Get<ToolBarItem>();
        stacks->AddButton(ToolBarItemSide::right, id, offer);
        return offer;
    }

    Ref<ToolBarItems_Widget> stacks = UIManager::GetWidget<ToolBarItems_Widget>(UIWidget::ToolBarItems_Widget);
    Ref<TopToolbar_Widget> toolbar = UIManager::GetWidget<TopToolbar_Widget>(UIWidget::TopToolbar_Widget);
    Ref<CoinsCounter_Widget> coins = UIManager::GetWidget<CoinsCounter_Widget>(UIWidget::Coins_Widget);
};

TEST_F(HudTest, OverlappingChangesLeaveEachButtonInTheSlotOfItsIndex) {
    const auto a = AddOffer("a"), b = AddOffer("b"), c = AddOffer("c"), d = AddOffer("d");
    RunSeconds(1);
    stacks->RemoveButton(ToolBarItemSide::right, a);
    // The same offer is removed twice in a row, and the second request must not take away another
    // button.
    stacks->RemoveButton(ToolBarItemSide::right, a);
    RunFrames(5);
    const auto e = AddOffer("e");
    RunFrames(10);
    stacks->RemoveButton(ToolBarItemSide::right, c);
    RunSeconds(2);

    EXPECT_EQ(stacks->rightEventsGroup->ChildCount(), 3);
    // Slots lie 183 units apart from -82.5 downwards, so with a and c gone, b, d and e hold
    // indexes 0, 1 and 2.
    EXPECT_EQ(b->Item()->node->AnchoredPosition(), Vec2(0, -82.5));
    EXPECT_EQ(d->Item()->node->AnchoredPosition(), Vec2(0, -265.5));
    EXPECT_EQ(e->Item()->node->AnchoredPosition(), Vec2(0, -448.5));

    const auto reused = AddOffer("f");
    RunSeconds(1);
    Tap(reused->Item()->node);
    EXPECT_EQ(reused->clicks, 1);
    // The new button must report to f alone, with nothing left over from the offers removed
    // earlier.
    EXPECT_EQ(a->clicks + c->clicks, 0);
}

TEST_F(HudTest, TheMenuBadgeSumsAffordableUpgradesAndOtherBadges) {
    auto& inventory = Inventory::Instance();
    // With 500 coins, the first building's next level costs 400 and counts, the second's costs 600
    // and does not, and the third is already past its last price. That one upgrade and the 5 gifts
    // make 6.
    GameParams::Instance().VILLAGES_COSTS = {{{400, 900}, {100, 600}, {100, 200}}};
    inventory.buildingsLevels = {0, 1, 2};
    inventory.Coins.SetValue(500);
    (*Menu_Widget::SetNotification)(5, MenuItemType::Gifts);
    EXPECT_EQ(inventory.upgradesNum, 1);
    EXPECT_EQ(toolbar->notificationsText->Text(), "6");

    // Village 1 has no row of costs, so no upgrade counts however many coins there are, and a sum
    // of zero hides the badge.
    inventory.Location.SetValue(1);
    inventory.Coins.SetValue(5000);
    (*Menu_Widget::SetNotification)(0, MenuItemType::Gifts);
    EXPECT_FALSE(toolbar->notificationsText->node->IsActiveInHierarchy());
}

TEST_F(HudTest, TheShieldRowFollowsTheCap) {
    // A cap other than 4 or 5 falls back to the row of three, as 6 does here. With two shields,
    // index 1 is lit and index 2 is the first free one.
    for (const auto& [cap, row] :
         {std::pair{4, &toolbar->shieldsFour}, {5, &toolbar->shieldsFive}, {6, &toolbar->shieldsThree}}) {
        Inventory::Instance().shieldsCap = cap;
        toolbar->SetInventoryShields(2);
        EXPECT_TRUE(row->at(1)->node->IsActiveInHierarchy()) << cap;
        EXPECT_EQ(toolbar->GetFirstFreeShield(), row->at(2)->node) << cap;
    }
    toolbar->SetInventoryShields(3);
    // The cap is still 6 from the loop, so three shields fill the row and no free one remains.
    EXPECT_FALSE(toolbar->GetFirstFreeShield());
}

TEST_F(HudTest, CoinsAddedDuringACountJoinItsTarget) {
    coins->AddCoinsAnimated(1000);
    RunSeconds(0.3);
    // The first count is still running, so the sum must build on its target of 1000 and not on the
    // number shown at that moment.
    coins->AddCoinsAnimated(500);
    RunSeconds(1);
    EXPECT_EQ(coins->counter->text->Text(), "1 500");
}

TEST_F(HudTest, ACountNeitherOvershootsNorOutlivesItsCancellation) {
    // 0.11 seconds is 6.6 frames, so the last step goes past the end and would take the amount
    // below 0 if it were not limited.
    coins->counter->counterDuration = 0.11f;
    // Waiting 0 to 9 frames interrupts the count before its first step, midway and after its end.
    for (int frames = 0; frames < 10; ++frames) {
        coins->SetInventoryCoins(1000);
        coins->SetAnimatedCoins(0);
        RunFrames(frames);
        EXPECT_GE(coins->counter->prevAmount, 0);
        coins->SetInventoryCoins(7);
        // These frames would let a count that survived the interruption overwrite the 7.
        RunFrames(3);
        EXPECT_EQ(coins->counter->prevAmount, 7) << frames;
    }

    // Without a duration the target would be written the moment the delay is over.
    coins->counter->counterDuration = 0;
    coins->SetAnimatedCoins(500, 0.2f);
    RunFrames(2);
    // Two frames in, the delay of 0.2 seconds is still running, so this cancels a count that has
    // not begun.
    coins->SetInventoryCoins(9);
    RunSeconds(0.5);
    EXPECT_EQ(coins->counter->text->Text(), "9");
}

}  // namespace Scripts
