/*
 * Checks how the UI manager moves between screens and what becomes of work that is cut short. A
 * switch follows a path through the screen graph edge by edge, and the tests watch its result, the
 * screens it reports and the current screen. Others destroy the manager, refuse a switch, or start
 * an action while its opposite is still running, for widgets, loading overlays and faders. Time
 * passes only through the frames and seconds the tests run, so each can stop halfway through a
 * transition. `manager` comes from the interface fixture.
 */
#include "engine/graphics/camera.h"
#include "tests/ui/interface_test.h"
#include "ui/hooks.h"
#include "ui/hud/top_toolbar_widget.h"
#include "ui/popups/text_popup.h"

namespace Scripts {
namespace {

using ScreensTest = InterfaceTest;

// Ties itself to the widget first, so that the widget's end cancels the wait and `call` is not
// reached. The parameters are taken by value because the coroutine goes on after its caller's
// arguments are gone.
Task<> CallOnWidget(Ref<Object> widget, std::function<void()> call) {
    co_await BelongTo(widget);
    co_await Delay(1);
    call();
}

}  // namespace

TEST(ScreenGraphTest, FindsTheShortestChainOfAtMostTenEdges) {
    const auto screen = [](int number) { return static_cast<UIScreen>(number); };
    ScreenGraph graph;
    // Eleven edges in a row, 0 to 11: ten lead to screen 10 and are still found, while the eleven
    // to screen 11 are too many. Edges run one way, so nothing leads from 3 back to 2.
    for (int from = 0; from < 11; ++from) graph.items.push_back({screen(from), screen(from + 1), nullptr});
    EXPECT_EQ(graph.GetPath(screen(0), screen(10)).size(), 10);
    EXPECT_TRUE(graph.GetPath(screen(0), screen(11)).empty());
    EXPECT_TRUE(graph.GetPath(screen(3), screen(2)).empty());

    // The shortcut brings screen 11 within reach by 0, 1, 9, 10, 11, which is four edges.
    graph.items.push_back({screen(1), screen(9), nullptr});
    EXPECT_EQ(graph.GetPath(screen(0), screen(11)).size(), 4);
}

TEST_F(ScreensTest, AWalkReportsEveryEdgeAndRemembersTheLastButOne) {
    EXPECT_EQ(Camera::Main()->node->Position().y, 3000);
    std::vector<UIScreen> reached;
    // The event fires for each edge, so the list holds the screens passed on the way as well as
    // the goal.
    manager->OnScreenSwitchComplete.Add(nullptr, [&](UIScreen, UIScreen to) { reached.push_back(to); });

    EXPECT_TRUE(Await(manager->SwitchScreen(UIScreen::VillagesMap)));
    EXPECT_THAT(reached, testing::ElementsAre(UIScreen::Village, UIScreen::VillageResult, UIScreen::VillagesMap));
    EXPECT_EQ(manager->lastScreen, UIScreen::Village) << "the result is never a screen to go back to";
    EXPECT_EQ(Camera::Main()->node->Position().y, 0);
}

TEST_F(ScreensTest, ASwitchUnderWayEndsWithTheManager) {
    const auto walk = manager->SwitchScreen(UIScreen::VillagesMap);
    // Two frames leave the switch halfway. The seconds after the manager has gone would bring out
    // an exception from any step that still ran.
    RunFrames(2);
    UIManager::DestroyInstance();
    EXPECT_TRUE(walk.IsCancelled());
    RunSeconds(2);
    EXPECT_THAT(TakeLogged(LogType::Exception), testing::IsEmpty());
}

TEST_F(ScreensTest, WhatRunsForTheInterfaceEndsWithTheManagerAndNothingStartsForItAgain) {
    const auto toolbar = UIManager::GetWidget<TopToolbar_Widget>(UIWidget::TopToolbar_Widget);
    const auto popup = Text_Popup::Initialize();
    Await(popup->Show());
    int calls = 0;
    const auto call = [&calls] { ++calls; };
    // Four ways for work to belong to the interface: through a node, through a popup, through a
    // coroutine's own `BelongTo`, and as a popup's own animation.
    const Task<> running[] = {After({toolbar->node}, 1, call), After({popup}, 1, call), CallOnWidget(toolbar, call),
                              popup->Hide()};
    UIManager::DestroyInstance();
    for (const auto& task : running) EXPECT_TRUE(task.IsCancelled());
    // The references are still held, but what they name has been destroyed, so new work is
    // cancelled at once, even with a delay of zero.
    EXPECT_TRUE(After({toolbar}, 0, call).IsCancelled());
    EXPECT_TRUE(CallOnWidget(popup, call).IsCancelled());
    RunSeconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(TakeLogged(LogType::Exception), testing::IsEmpty());
}

TEST_F(ScreensTest, ARefusedSwitchSaysSoAndRunsNoCompletion) {
    // Each refusal below is checked by the screen still being Village, so the test has to start
    // there.
    Await(manager->SwitchScreen(UIScreen::Village));
    auto& hooks = UIHooks::Get();
    const std::pair<Hook<bool()>*, UIScreen> refusals[] = {
        {&hooks.IsSlotMachineBusy, UIScreen::Slotmachine}, {&hooks.IsShopShowingParticles, UIScreen::Slotmachine},
        {&hooks.IsVisitShowing, UIScreen::Slotmachine},    {&hooks.IsUpgrading, UIScreen::Menu_Slotmachine},
        {&hooks.IsVillageComplete, UIScreen::Slotmachine}, {&hooks.IsUpgrading, UIScreen::MapColection},
    };
    for (const auto& [hook, screen] : refusals) {
        hook->Set(nullptr, [] { return true; });
        EXPECT_FALSE(Await(manager->SwitchScreen(screen, [] { ADD_FAILURE(); })));
        EXPECT_EQ(manager->currentScreen, UIScreen::Village);
        // Left set, this hook could be what refuses the next row's switch.
        hook->Clear();
    }
    // A complete village blocks the slot machine but not its own result screen.
    hooks.IsVillageComplete.Set(nullptr, [] { return true; });
    EXPECT_TRUE(Await(manager->SwitchScreen(UIScreen::VillageResult)));
}

TEST_F(ScreensTest, SwitchesThatWaitTakeTheirTurns) {
    manager->SwitchScreen(UIScreen::Village);
    // A switch that does not ask to wait is refused while another is under way.
    EXPECT_FALSE(Await(manager->SwitchScreen(UIScreen::Menu_Village)));
    // The last argument makes a switch wait its turn. Asked for Menu_Slotmachine from Village, the
    // manager ends at Menu_Village, and the third switch has not yet moved it on when the second
    // completes.
    const auto second = manager->SwitchScreenTask(UIScreen::Menu_Slotmachine, {}, true);
    const auto third = manager->SwitchScreenTask(UIScreen::VillageResult, {}, true);

    EXPECT_TRUE(Await(second));
    EXPECT_EQ(manager->currentScreen, UIScreen::Menu_Village);
    EXPECT_TRUE(Await(third));
}

TEST_F(ScreensTest, AWidgetThatFailsToPrepareDoesNotStrandThePlayer) {
    struct Failing : Widget {
        Task<> OnBeginBehaviour(Ref<UIBehaviour>) override {
            // Suspends once, so that the exception comes from a resumed task and not from the call
            // itself.
            co_await NextFrame();
            throw std::runtime_error("no picture");
        }
    };
    manager->Widgets.at(UIWidget::User_Widget)->widget = Node::Create("Failing")->Add<Failing>();

    // The failure is logged once and the switch carries on: the section must be active and accept
    // touches, or the player would be stuck.
    EXPECT_TRUE(Await(manager->SwitchScreen(UIScreen::Village)));
    const auto& village = *manager->Roots.at(UIManager::Section::Village);
    EXPECT_TRUE(village.root->IsActive() && village.canvasGroup->blocksRaycasts);
    EXPECT_EQ(TakeLogged(LogType::Exception).size(), 1);
}

TEST_F(ScreensTest, TheMenuButtonRecoversFromARefusal) {
    const auto toolbar = UIManager::GetWidget<TopToolbar_Widget>(UIWidget::TopToolbar_Widget);
    UIHooks::Get().IsSlotMachineBusy.Set(nullptr, [] { return true; });
    Tap(toolbar->menuButton->node);
    // The flag is raised at the tap, and has to fall again although the switch was refused and no
    // screen changed.
    EXPECT_TRUE(toolbar->isInTransition);
    RunSeconds(0.5);
    EXPECT_FALSE(toolbar->isInTransition);
    EXPECT_EQ(manager->currentScreen, UIScreen::Slotmachine);
}

TEST_F(ScreensTest, ShowingAWidgetWhileItHidesKeepsIt) {
    Await(manager->SwitchScreen(UIScreen::Village));
    manager->Disable(UIWidget::User_Widget);
    // Three frames in, the badge is still shrinking. A hide that went on after the new request
    // would leave it inactive or too small.
    RunFrames(3);
    manager->Enable(UIWidget::User_Widget);
    RunSeconds(1);
    const auto badge = UIManager::GetWidgetNode(UIWidget::User_Widget);
    EXPECT_TRUE(badge->IsActive());
    EXPECT_EQ(badge->LocalScale().x, 1);
}

TEST_F(ScreensTest, TheLoadingOverlayStaysForTheLastOfItsTasks) {
    const auto overlays = [&] { return manager->PopupCanvas()->node->ChildCount(); };
    // The second argument holds the overlay back for 0.5 seconds. The task is done after 0.2, so
    // no frame may show one.
    manager->ShowLoading(Delay(0.2f), 0.5f);
    for (int frame = 0; frame < 60; ++frame, RunFrames()) ASSERT_EQ(overlays(), 0);

    manager->ShowLoading(Delay(1));
    manager->ShowLoading(Delay(2));
    // At 1.9 seconds the first task has ended and the second has not; both share one overlay,
    // which goes after 2.
    RunSeconds(1.9);
    EXPECT_EQ(overlays(), 1);
    RunSeconds(0.5);
    EXPECT_EQ(overlays(), 0);
}

TEST_F(ScreensTest, AFaderBegunDuringAFadeOutStays) {
    const auto canvas = manager->PopupCanvas()->node;
    manager->BeginFader();
    RunSeconds(0.5);
    // Two fade-outs run on the same fader, and a new fader begins five frames into them. Both must
    // still complete, without taking the new one down.
    const auto ended = WhenAll({manager->EndFader(TweenTransition()), manager->EndFader(TweenTransition())});
    RunFrames(5);
    manager->BeginFader(0.25f);
    RunSeconds(1);

    EXPECT_TRUE(ended.IsDone());
    ASSERT_EQ(canvas->ChildCount(), 1);
    EXPECT_EQ(canvas->Child(0)->Get<Image>()->color.a, 0.25f);
    Await(manager->EndFader(TweenTransition()));
    EXPECT_EQ(canvas->ChildCount(), 0);
    EXPECT_THAT(TakeLogged(LogType::Error), testing::Not(testing::Contains(testing::HasSubstr("in pool"))));
}

}  // namespace Scripts
