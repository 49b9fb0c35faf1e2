/*
 * Drives the waiting helpers by running frames by hand, then checks when tasks finish or callbacks
 * run. Delays and conditions return tasks to poll, the component helpers call back on behalf of an
 * owner node, and the button and tap awaiters finish when a click event is raised. The timer tests
 * listen to tick and end events while moving the clock or destroying the timer.
 */
#include "core/async/awaiters.h"
#include "core/async/button_awiter.h"
#include "core/async/tap_awaiter.h"
#include "core/extensions/component_extensions.h"
#include "core/timing/mb_timer.h"
#include "engine/controls/button.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

using WaitsTest = PhoneTest;

TEST_F(WaitsTest, DelaysAreWholeMillisecondsOfRealTime) {
    // A wait on scaled time would never advance at scale zero, so the delays below can finish only
    // by real time.
    Time::SetScale(0);
    EXPECT_TRUE(Awaiters::DelaySeconds(0).IsDone());
    EXPECT_TRUE(Awaiters::WaitUntil(nullptr).IsDone());
    EXPECT_THROW(Awaiters::DelayMiliseconds(-2), std::out_of_range);
    // A microsecond is less than one millisecond but does not count as zero: the task starts out
    // running and ends with the next frame.
    const auto shortest = Awaiters::DelaySeconds(0.000001f);
    // Minus one waits without end, while minus two above is out of range and throws.
    const auto never = Awaiters::DelayMiliseconds(-1);
    EXPECT_TRUE(shortest.IsRunning());
    RunFrames();
    EXPECT_TRUE(shortest.IsDone());
    EXPECT_TRUE(never.IsRunning());
}

TEST_F(WaitsTest, AConditionThatThrowsFailsTheWait) {
    // A throw expression takes the type of the other branch, so the lambda still returns bool. The
    // exception is kept by the task and comes out of Await.
    const auto wait = Awaiters::WaitUntil([] { return Time::FrameCount() > 1 ? throw std::domain_error("") : false; });
    EXPECT_THROW(Await(wait), std::domain_error);
}

TEST_F(WaitsTest, AWaiterCallsBackUnlessKilledOrOrphaned) {
    const auto owner = Node::Create("Owner"), doomed = Node::Create("Doomed");
    std::string calls;
    ComponentExtensions::WaitFor(owner, [] { return true; }, [&] { calls += "now "; });
    EXPECT_EQ(calls, "now ");
    ComponentExtensions::Wait(owner, 0.5f, [&] { calls += "later "; });
    ComponentExtensions::Wait(owner, 0.5f, [&] { calls += "killed "; }).Kill();
    ComponentExtensions::Wait(doomed, 0.5f, [&] { calls += "orphan "; });
    // Both waits belong to the node destroyed below, so neither may call back, whatever the
    // condition would say by then.
    ComponentExtensions::WaitFor(doomed, [&] { return !doomed->IsActive(); }, [&] { calls += "orphan "; });
    Destroy(doomed);
    RunSeconds(1);
    EXPECT_EQ(calls, "now later ");
}

TEST_F(WaitsTest, AButtonHasOneWaitingFlowAtATime) {
    const auto button = Spawn("Button: {}")->Get<Button>();
    const auto first = ButtonAwiter(button);
    EXPECT_THROW(ButtonAwiter(button), std::logic_error);
    button->onClick();
    EXPECT_TRUE(first.IsDone());

    // Dropping the returned task at once frees the button for the next call, whereas holding
    // `first` above made a second call throw.
    ButtonAwiter(button);
    const auto afterAnAbandonedOne = ButtonAwiter(button);
    button->onClick();
    EXPECT_TRUE(afterAnAbandonedOne.IsDone());
}

TEST_F(WaitsTest, ATapAwaiterTakesTheFirstTapInsideAnArea) {
    struct Field : Component, IClickCallback {};
    const auto field = Node::Create("Field")->Add<Field>();
    field->OnClick.Add(nullptr, [](const auto&) {});
    // The areas overlap and are tried in order: (5, 5) lies in both and yields 4, not 7. The tap
    // at (20, 20) would match the second area but falls in the pause.
    TapAwaiter awaiter(field, {{{{0, 0}, {10, 10}}, 4}, {{{0, 0}, {50, 50}}, 7}});
    const auto tapped = awaiter.AsTask();

    field->OnClick({.position = {60, 60}});
    awaiter.Pause();
    field->OnClick({.position = {20, 20}});
    EXPECT_TRUE(tapped.IsRunning());
    awaiter.Resume();
    field->OnClick({.position = {5, 5}});
    EXPECT_TRUE(tapped.IsDone());
    EXPECT_EQ(field->ClickedRect, 4);
    // The listener added before the awaiter is gone as well, not just the awaiter's own.
    EXPECT_TRUE(field->OnClick.IsEmpty());
    EXPECT_TRUE(awaiter.AsTask().IsRunning());
}

TEST_F(WaitsTest, ATimerTicksAtOnceAndEndsOnceByTheDevicesClock) {
    const auto timer = MBTimer::CreateNew("Tide");
    std::vector<double> ticks;
    int ends = 0;
    timer->OnTickTimer.Add(nullptr, [&](TimeSpan left) { ticks.push_back(left.count()); });
    timer->OnEndTimer.Add(nullptr, [&] { ++ends; });
    timer->Launch(60);
    RunFrames();
    // Moving the local clock an hour ahead passes the 60 seconds at once. The three frames that
    // follow bring one end and no further tick.
    clock.utcOffset = 3600;
    RunFrames(3);
    EXPECT_THAT(ticks, testing::ElementsAre(60, testing::DoubleNear(60 - kFrameTime, 1e-3)));
    EXPECT_EQ(ends, 1);
}

TEST_F(WaitsTest, DestroyingATimerEndsItOnlyWhileItRuns) {
    using Action = void (MBTimer::*)();
    // The first entry spells out its type so that the others can be plain braces. A running timer
    // ends when destroyed, a stopped one stays silent, and one already forced to end does not end
    // twice.
    for (const auto& [before, expected] :
         {std::pair<Action, int>{nullptr, 1}, {&MBTimer::StopTimer, 0}, {&MBTimer::ForceEndTimer, 1}}) {
        const auto timer = MBTimer::CreateNew("Tide");
        int ends = 0;
        timer->OnEndTimer.Add(nullptr, [&] { ++ends; });
        timer->Launch(60);
        if (before) std::invoke(before, *timer);
        DestroyImmediate(timer->node);
        EXPECT_EQ(ends, expected);
    }
}

TEST_F(WaitsTest, ALerperStepsEvenlyAndEndsOnItsTarget) {
    const auto owner = Node::Create("Owner");
    std::vector<float> values, instant;
    ComponentExtensions::Lerp(owner, [] { return 0.0f; }, [&](float value) { values.push_back(value); }, 10, 1);
    ComponentExtensions::Lerp(owner, [] { return 0.0f; }, [&](float value) { instant.push_back(value); }, 10, 0);
    RunSeconds(0.5);
    // Steps of 0.02 seconds give 25 values in half a second, the first being 10 * 0.02 = 0.2. A
    // duration of zero goes straight to the target in a single call.
    EXPECT_EQ(values.size(), 25U);
    EXPECT_FLOAT_EQ(values.front(), 0.2f);
    RunSeconds(0.6);
    EXPECT_EQ(values.back(), 10);
    EXPECT_THAT(instant, testing::ElementsAre(10));
}

}  // namespace
}  // namespace Scripts
