/*
 * Checks how a pet is shown: its animation, its experience bar, its offset on screen and the strip
 * of cells it is picked from. The fixture loads the pets table, gives the mole its experience caps
 * and creates the view from the table's template. Tests then put the mole into the view with a
 * context, which decides the default animation, and read back the figure and the texts. The last
 * one needs no pet and only places plain nodes.
 */
#include "core/state/game_params.h"
#include "tests/support/phone_test.h"
#include "village/pets/pet_roster.h"
#include "village/pets/pets_scroll.h"
#include "village/pets/table_pets.h"

namespace Scripts {
namespace {

using State = PetAnimation::PetState;

class PetsTest : public PhoneTest {
protected:
    PetsTest() {
        *PetRoster::PetsTable = LoadData<TablePets>("pets/PetsTable");
        // Caps are running totals: the second level goes from 100 to 300, so its bar holds 200.
        GameParams::Instance().PETS_PARAMS["mole"] = {
            {.levelUpExpCap = 100}, {.levelUpExpCap = 300}, {.levelUpExpCap = 600}, {.levelUpExpCap = 1000}};
        view = Instantiate((*PetRoster::PetsTable)->mainVisualTemplate);
    }

    Ref<PetAnimation> Figure() const { return view->visualParent->GetInChildren<PetAnimation>(); }

    std::shared_ptr<PetState> mole = std::make_shared<PetState>(PetState{.id = "mole", .isUnlocked = true});
    Ref<PetVisuals> view;
};

TEST_F(PetsTest, AOneShotGivesWayToTheDefaultLoop) {
    view->SetPet(mole, 1, PetVisualContext::PetsWidget);
    const auto meal = view->PlayEat();
    EXPECT_EQ(Figure()->CurrrePetState(), State::SleepEat);
    // A second meal during the first is over at once and does not restart it.
    EXPECT_TRUE(view->PlayEat().IsDone());
    Await(meal);
    EXPECT_EQ(Figure()->CurrrePetState(), State::Sleep);

    view->SetPet(mole, 1, PetVisualContext::Action);
    EXPECT_EQ(Figure()->CurrrePetState(), State::Idle);
    // Without a joy animation, playing it has to fail with a message that names the state and the
    // pet.
    Figure()->joy.clear();
    EXPECT_THAT([&] { Await(view->PlayJoy()); },
                testing::ThrowsMessage<std::runtime_error>("No AnimationReferenceAsset for state Joy(Mole)"));
}

TEST_F(PetsTest, AGainIsShownFromTheFrozenValuesAndLeavesThePetAlone) {
    struct Case {
        int gain;
        std::string level, bar;
    };
    for (const auto& [gain, level, bar] :
         {Case{59, "1", "99 / 100"}, {60, "2", "0 / 200"}, {290, "3", "30 / 300"}, {5000, "4", "Max"}}) {
        mole->exp = 40;
        view->SetPet(mole, 1, PetVisualContext::Action);
        // The view keeps the 40 from before the gain. The pet's own total is raised next, and
        // counting up from that would add the gain twice.
        view->CacheExp();
        mole->exp += gain;

        // The result tells whether a level was gained: 40 + 59 stays at 99 of 100, one more fills
        // the first level, and 330 is 30 into the third.
        EXPECT_EQ(Await(view->AddExpInAction(gain)), level != "1") << gain;
        EXPECT_EQ(view->levelText->Text(), level);
        EXPECT_EQ(view->actionBar->counter->Text(), bar);
        // The view only animates; the level and total in the pet's state are left as they were.
        EXPECT_EQ(std::pair(mole->level, mole->exp), std::pair(0, std::int64_t{40} + gain));
    }
}

TEST_F(PetsTest, AReusedViewForgetsFrozenExperienceAndKeepsItsFigure) {
    view->SetPet(mole, 1, PetVisualContext::Action);
    const auto figure = Figure();
    view->CacheExp();
    mole->level = 1;
    mole->exp = 150;
    // Setting the pet again drops the frozen values, so the count starts from 150: 160 is 60 into
    // the second level.
    view->SetPet(mole, 1, PetVisualContext::Action);
    Await(view->AddExpInAction(10));
    EXPECT_EQ(view->actionBar->counter->Text(), "60 / 200");
    EXPECT_EQ(Figure(), figure);
}

TEST_F(PetsTest, TheOffsetUndoesTheViewsScaleUnlessThatIsZero) {
    (*PetRoster::PetsTable)->At("mole").actionScreenOffset = {10, 20};
    // The offset is divided by the view's scale, 10 / 0.5 = 20, to look the same on screen. A
    // scale of zero cannot be divided by and gives no offset.
    for (const auto& [scale, offset] : {std::pair{0.5f, Vec2(20, 40)}, {0.0f, Vec2(0, 0)}}) {
        view->node->SetLocalScale(scale);
        view->SetPet(mole, 1, PetVisualContext::Action);
        EXPECT_EQ(Figure()->node->AnchoredPosition(), offset);
    }
}

TEST_F(PetsTest, CellsStandBetweenSlotsAndWaitInTheOuterOnes) {
    const auto scroll = Spawn(R"(
PetsScroll: { _anchors: [./Left, ./Middle, ./Right], nextPet: ./Left, prevPet: ./Right }
children:
  - { name: Left, position: [-100, 0], scale: 0.5, Button: {} }
  - { name: Middle }
  - { name: Right, position: [200, 0], scale: 0.25, Button: {} }
)")
                            ->Get<PetsScroll>();
    std::vector<Ref<Node>> cells;
    for (int i = 0; i < 4; ++i) scroll->AddItem(cells.emplace_back(Node::Create("Cell", scroll->node)));
    // At 1.5, cells 1 and 2 stand halfway between two slots, in place and in scale: cell 2 is at
    // (0 + 200) / 2 with (1 + 0.25) / 2. Cells 0 and 3 are beyond the slots and wait in the outer
    // ones.
    scroll->SetPosition(1.5f);

    std::vector<Vec2> placeAndScale;
    for (const auto& cell : cells) placeAndScale.emplace_back(cell->AnchoredPosition().x, cell->LocalScale().x);
    EXPECT_THAT(placeAndScale,
                testing::ElementsAre(Vec2(-100, 0.5f), Vec2(-50, 0.75f), Vec2(100, 0.625f), Vec2(200, 0.25f)));
    // Setting the position moves the cells without changing the current one.
    EXPECT_EQ(scroll->CurrentCell(), 0);
}

}  // namespace
}  // namespace Scripts
