/*
 * Exercises single interface controls, placed under the root canvas of the running screen manager.
 * Most tests build a control from a short template, act on it by tapping or by calling it, let
 * virtual time pass and read the resulting text, scale or clip. Timings are therefore counted in
 * frames of a sixtieth of a second and do not depend on the speed of the machine.
 */
#include "engine/animation/animator.h"
#include "tests/ui/interface_test.h"
#include "ui/controls/bar_counter.h"
#include "ui/controls/item_pointer.h"
#include "ui/controls/tabs_system.h"
#include "ui/controls/tooltip_button.h"
#include "ui/controls/username_input.h"
#include "ui/effects/add_cam_manager.h"
#include "ui/motion/character_animation.h"

namespace Scripts {

class KitTest : public InterfaceTest {
protected:
    // The two frames let the control start up and be laid out before a test touches it, so tests
    // that watch those first frames must call Spawn instead.
    Ref<Node> Place(const std::string& yaml) {
        const auto placed = Spawn(yaml, manager->RootCanvasTransform);
        RunFrames(2);
        return placed;
    }
};

TEST(UsernameTest, NamesStayShortAndPlain) {
    const UsernameInputValidator validator;
    // Each case holds the length before, the typed character, the returned one and the length
    // after. A returned 0 rejects the character, and an accepted one is not added by the validator
    // itself, so 19 stays 19. A name of 25 is also cut to 20.
    const std::tuple<int, char32_t, char32_t, int> cases[] = {
        {19, U'_', U'_', 19}, {3, U' ', 0, 3}, {3, U'Ł', 0, 3}, {20, U'a', 0, 20}, {25, U'a', 0, 20}};
    for (const auto& [length, typed, inserted, lengthAfter] : cases) {
        std::u32string name(length, U'x');
        EXPECT_EQ(validator.Validate(name, length, typed), inserted) << length;
        EXPECT_EQ(std::ssize(name), lengthAfter);
    }
}

TEST_F(KitTest, ABarFillsEvenlyAndNeverPastItsTarget) {
    const auto bar = Place("{ use: kit/Bar, BarCounter: { duration: 2 } }")->Get<BarCounter>();
    int fills = 0;
    bar->OnBarFill.Add(nullptr, [&] { ++fills; });
    bar->SetMaxCount(40);
    bar->SetCounter(10.9);

    const auto filling = bar->RunCounter(40);
    // After 61 frames about half of the way from 10.9 to 40 is done, near 25.7, and the text drops
    // the fraction.
    RunSeconds(1.02);
    EXPECT_EQ(bar->counter->Text(), "25 / 40");
    for (; filling.IsRunning(); RunFrames()) ASSERT_LE(bar->LastCount(), 40);
    EXPECT_EQ(bar->fill->fillAmount, 1);

    // A target below the present count is applied at once, without an animation and without
    // another fill event.
    EXPECT_TRUE(bar->RunCounter(5).IsDone());
    EXPECT_EQ(bar->counter->Text(), "5 / 40");
    EXPECT_EQ(fills, 1);
}

TEST_F(KitTest, TabsShowOnePageFromItsTopWithOrWithoutAList) {
    const auto tabs = Place(R"(
        TabsSystem: {}
        children:
          - name: Inactive
            children:
              - { use: kit/Tab, name: ListTab, rect: { at: [-200, 600] } }
              - { use: kit/Tab, name: NoteTab, rect: { at: [200, 600] } }
          - { use: kit/ScrollList, name: ListPage, edit: { Content: { children: [{ rect: { size: 3000 } }] } } }
          - { name: NotePage, active: false })");
    const auto content = tabs->Find("ListPage/Content");
    // The list starts 900 units away from its top, so the 0 at the end proves that opening the tab
    // scrolled it back. The note page has no list, which must not disturb the switch.
    content->SetAnchoredPosition({0, 900});

    Tap(tabs->Find("Inactive/NoteTab"));
    EXPECT_TRUE(tabs->Find("NotePage")->IsActive() && !tabs->Find("ListPage")->IsActive());
    Tap(tabs->Find("Inactive/ListTab"));
    EXPECT_TRUE(content->IsActiveInHierarchy());
    EXPECT_EQ(content->AnchoredPosition().y, 0);
}

TEST_F(KitTest, ATooltipGoesOnTheNextTapOrByItself) {
    const auto button = Place("use: kit/InfoButton")->Get<TooltipButton>();
    Tap(button->node);
    EXPECT_TRUE(button->isShown);
    Tap(button->node);
    EXPECT_FALSE(button->isShown);

    // The second waits out the closing, so that the next tap opens the tooltip afresh.
    RunSeconds(1);
    Tap(button->node);
    // The tooltip is still shown 3.9 seconds after the tap and has shrunk to nothing at 4.4, so it
    // closes by itself in between.
    RunSeconds(3.9);
    EXPECT_TRUE(button->isShown);
    RunSeconds(0.5);
    EXPECT_EQ(button->tooltip->LocalScale().x, 0);
}

TEST_F(KitTest, AQuickTapPlaysTheWholePress) {
    const auto button =
        Place("{ use: kit/IconButton, TweenScaleButton: { scale: 0.5, transition: { duration: 0.3 } } }");
    Tap(button);
    // Tap holds the pointer for only two frames, far less than the 0.3 seconds of the transition.
    // The button must still reach its full pressed scale before it returns.
    EXPECT_TRUE(RunUntil([&] { return button->LocalScale().x == 0.5f; }, 1));
    EXPECT_TRUE(RunUntil([&] { return button->LocalScale().x == 1; }, 1));
}

TEST_F(KitTest, PartsAreFoundByNameAndExactClass) {
    // The row is inactive, so the lookup must not depend on active nodes. The pointer "." answers
    // to the name "this".
    const auto row = Place("{ use: kit/Pill, active: false, ItemPointer: { _pointers: [., ./Text] } }");
    const auto pointer = row->Get<ItemPointer>();
    EXPECT_EQ(pointer->GetPointer<Label>("Text"), row->Find("Text")->Get<Label>());
    EXPECT_EQ(pointer->GetPointer<Node>("this"), row);
    // A more general class does not match the label, and the miss is logged as an error.
    EXPECT_FALSE(pointer->GetPointer<Graphic>("Text"));
    EXPECT_THAT(TakeLogged(LogType::Error), testing::Contains(testing::HasSubstr("Has no pointer with name Text")));
}

TEST_F(KitTest, TheCharacterWavesAtAPlayerComingFromTheSlotMachine) {
    const auto animator = Place("use: kit/Character")->Get<Animator>();
    Await(manager->SwitchScreen(UIScreen::Village));
    EXPECT_EQ(animator->CurrentClip(), "wave");
    RunSeconds(2);
    Await(manager->SwitchScreen(UIScreen::Menu_Village));
    // Closing the menu also leads to the village, but not from the slot machine, so the character
    // stays idle.
    Await(manager->SwitchScreenBack());
    EXPECT_EQ(animator->CurrentClip(), "idle");
}

TEST_F(KitTest, TheCharacterIdlesTwoFramesAfterEachEnablingUnlessItHasBegunToWave) {
    const auto character = Spawn("use: kit/Character", manager->RootCanvasTransform);
    const auto animator = character->Get<Animator>();
    for (int enabling = 0; enabling < 2; ++enabling) {
        // Each clip is read before its frame runs: nothing at once, nothing after one frame, idle
        // after two.
        for (const auto* clip : {"", "", "idle"}) {
            EXPECT_EQ(animator->CurrentClip(), clip) << enabling;
            RunFrames();
        }
        character->SetActive(false);
        // Stopping clears the clip, so the second round cannot pass on the idle left by the first.
        animator->Stop();
        character->SetActive(true);
    }

    // The wave begins before the two frames are over, and the pending idle must not replace it.
    character->Get<CharacterAnimation>()->Wave();
    RunFrames(2);
    EXPECT_EQ(animator->CurrentClip(), "wave");
    RunSeconds(animator->Length("wave") + 0.1);
    EXPECT_EQ(animator->CurrentClip(), "idle");
}

TEST_F(KitTest, EffectCamerasLookAtTheirStageAndAreReused) {
    auto& cameras = AddCamManager::Instance();
    const auto first = cameras.Get(8, LayerMask::Of(8), {10, 5}, true, true);
    // A point in the middle of the view has 0.5 for x and y, and z is its distance from the
    // camera, here the length of the offset, about 11.18.
    const Vec3 stage = first->camera->WorldToViewportPoint(first->root->Position());
    EXPECT_LT(glm::distance(stage, Vec3(0.5f, 0.5f, std::hypot(10.0f, 5.0f))), 0.01f);

    cameras.Return(first);
    // The second return must not store the camera twice, or the two later requests would share one
    // camera and one stage.
    cameras.Return(first);
    EXPECT_EQ(cameras.Get(9, LayerMask::Of(9), {-10, 0}, false, true), first);
    EXPECT_FALSE(first->light->node->IsActive());
    EXPECT_NE(cameras.Get(9, LayerMask::Of(9), {-10, 0}, false, true)->root->Position(), first->root->Position());
}

}  // namespace Scripts
