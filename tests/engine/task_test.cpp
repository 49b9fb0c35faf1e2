/*
 * Checks when coroutine tasks resume, get cancelled or report a failure. Sleeper's member
 * coroutines belong to their component, while free ones such as AppendAfter have no component to
 * end them. Both kinds write to a story string, which shows how far a flow got before it ended.
 * Time passes only through RunFrames, RunSeconds and Await, so what is checked before the first of
 * these happened synchronously.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/workers.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = EngineTest;

struct Sleeper : Component {
    std::function<Task<>(Sleeper&)> makeWait;
    // Shared so that a test can hold a copy and read it after the component is destroyed.
    std::shared_ptr<std::string> story = std::make_shared<std::string>();
    // Owned by the component, so a condition polled after its death would read freed memory.
    std::unique_ptr<bool> never = std::make_unique<bool>(false);

    Task<> Sleep() {
        // Runs when the coroutine's frame is torn down, finished or not. It reaches story through
        // this, so a cancelled frame must unwind while the component still exists.
        const auto guard = Finally([this] { *story += "released"; });
        co_await makeWait(*this);
        *story += "woke ";
    }

    Task<> WorkOn(Ref<Object> host) {
        const auto guard = Finally([this] { *story += "released"; });
        // Adds host as a second owner. If the host is already gone or null, the flow ends here and
        // "working " is never written.
        co_await BelongTo(host);
        *story += "working ";
        co_await Delay(1);
        *story += "done ";
    }

    Task<> DestroySelfThenWait() {
        // Destroying the owner doesn't interrupt running code; the flow goes on to the next
        // co_await and is cancelled there.
        DestroyImmediate(node);
        *story += "ran on ";
        co_await Task<>();
        *story += "resumed";
    }
};

Task<> AppendAfter(Task<> task, std::string* story, std::string word) {
    co_await task;
    *story += word;
}

Task<int> FailAfter(float seconds) {
    co_await Delay(seconds);
    throw std::runtime_error("broken");
}

// The body never reads its Owner. Passing Owner::Process() is what lets this flow outlive
// CancelLoginFlows, which ends the AppendAfter flow.
Task<> WaitForProcess(Owner, float seconds) { co_await Delay(seconds); }

TEST_F(TaskTest, WaitersResumeInOrderAndAFinishedTaskDoesNotYield) {
    const Completion<> signal;
    std::string story;
    AppendAfter(signal.AsTask(), &story, "a");
    AppendAfter(signal.AsTask(), &story, "b");
    EXPECT_EQ(story, "");
    signal.Complete();
    // The signal is already complete, so "c" is appended before the call returns; a yield here
    // would leave the story at "ab".
    AppendAfter(signal.AsTask(), &story, "c");
    EXPECT_EQ(story, "abc");
}

TEST_F(TaskTest, DestroyingTheOwnerEndsEveryKindOfWait) {
    const Completion<> signal;
    const CancellationSource source;
    const std::function<Task<>(Sleeper&)> waits[] = {
        [](Sleeper&) { return WaitFrames(5); },
        [](Sleeper&) { return Delay(0.1f); },
        [](Sleeper&) { return EndOfFrame(); },
        [](Sleeper&) { return RunOnWorker([] {}); },
        [](Sleeper& self) { return WaitUntil([&self] { return *self.never; }); },
        [&](Sleeper& self) { return WaitUntil([&self] { return *self.never; }, source.Token()); },
        [](Sleeper& self) { return WhenAll({Delay(0.1f), WaitUntil([&self] { return *self.never; })}); },
        [&](Sleeper&) { return signal.AsTask(); },
    };
    for (const auto& wait : waits) {
        const auto sleeper = Node::Create("Sleeper")->Add<Sleeper>();
        sleeper->makeWait = wait;
        const auto story = sleeper->story;
        // The Ref named sleeper is still in scope when this is checked, so expiry shows that
        // neither it nor a leftover wait keeps the component alive.
        const auto memory = sleeper->weak_from_this();
        const auto task = sleeper->Sleep();
        DestroyImmediate(sleeper->node);
        // Outlasts the 0.1 second delays, so a wait that survived would have time to add "woke ".
        RunSeconds(0.2);
        EXPECT_TRUE(task.IsCancelled());
        EXPECT_EQ(*story, "released");
        EXPECT_TRUE(memory.expired());
    }
    // Completing the signal now must not resume the flow that waited on it, whose frame is gone.
    signal.Complete();
}

TEST_F(TaskTest, AFlowEndsQuietlyWithAnyOfItsOwners) {
    struct Case {
        std::string name;
        std::function<void(const Ref<Node>&)> before, during;
        std::string story;
        TaskStatus status = TaskStatus::Cancelled;
    };
    const auto gone = [](const Ref<Node>& host) { DestroyImmediate(host); };
    const Case cases[] = {
        {"the host lives", {}, {}, "working done released", TaskStatus::Done},
        {"the host is destroyed", {}, gone, "working released"},
        {"the host goes at the frame's end", {}, [](const Ref<Node>& host) { Destroy(host); }, "working released"},
        {"the host cancels its tasks", {}, [](const Ref<Node>& host) { host->CancelTasks(); }, "working released"},
        {"the host was gone already", gone, {}, "released"},
    };
    for (const auto& [name, before, during, expected, status] : cases) {
        const auto sleeper = Node::Create("Sleeper")->Add<Sleeper>();
        const auto host = Node::Create("Host");
        if (before) before(host);
        const auto task = sleeper->WorkOn(host);
        // WorkOn has already run up to its Delay, so "working " is in the story even if the host
        // is destroyed right here.
        if (during) during(host);
        RunSeconds(1.5);
        EXPECT_EQ(*sleeper->story, expected) << name;
        EXPECT_EQ(task.Status(), status) << name;
    }
    const auto unassigned = Node::Create("Sleeper")->Add<Sleeper>();
    EXPECT_TRUE(unassigned->WorkOn(nullptr).IsCancelled());
}

TEST_F(TaskTest, AFlowThatDestroysItsOwnerStopsAtItsNextWait) {
    const auto sleeper = Node::Create("Sleeper")->Add<Sleeper>();
    const auto story = sleeper->story;
    EXPECT_TRUE(sleeper->DestroySelfThenWait().IsCancelled());
    EXPECT_EQ(*story, "ran on ");
    EXPECT_THROW(sleeper->IsEnabled(), DeadReference);
}

TEST_F(TaskTest, OnlyAFailureNobodySawIsLogged) {
    EXPECT_THROW(Await(FailAfter(0.1f)), std::runtime_error);
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre());
    // The returned task is dropped, so nobody can collect the exception and it goes to the log.
    // Await above rethrew its one, which counts as seen.
    FailAfter(0.1f);
    RunSeconds(0.2);
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskBeforeItFails) {
    const auto all = WhenAll({FailAfter(0.1f), Delay(1)});
    RunSeconds(0.5);
    // The failure came at 0.1 seconds, but the other task runs until 1.
    EXPECT_TRUE(all.IsRunning());
    EXPECT_THROW(Await(all), std::runtime_error);
}

TEST_F(TaskTest, ATokenCancelsItsWaitsAtOnceAndARestartedOneIsFresh) {
    CancellationSource source;
    const auto old = source.Token();
    const auto wait = Delay(10, old);
    const auto fresh = source.Restart();
    EXPECT_TRUE(wait.IsCancelled());
    // A cancelled token wins even over a delay of zero.
    EXPECT_TRUE(Delay(0, old).IsCancelled());
    Await(Delay(0.1f, fresh));
}

TEST_F(TaskTest, EndingTheLoginSparesTheProcess) {
    std::string story;
    const auto login = AppendAfter(Delay(1), &story, "late");
    const auto process = WaitForProcess(Owner::Process(), 1);
    CancelLoginFlows();
    // Also lasts long enough for the login's delay to have run out, so "late" would show if that
    // flow still lived.
    Await(process);
    Await(AppendAfter(Delay(1), &story, "next login"));
    EXPECT_TRUE(login.IsCancelled());
    EXPECT_EQ(story, "next login");
}

TEST_F(TaskTest, GameTimeStandsStillAtScaleZero) {
    Time::SetScale(0);
    const auto game = Delay(0.5f);
    Await(DelayRealtime(1));
    EXPECT_TRUE(game.IsRunning());
    Time::SetScale(2);
    // At double speed the 0.5 game seconds take 0.25 real ones, so 15 frames suffice if each lasts
    // at least 1/60 second.
    RunFrames(15);
    EXPECT_TRUE(game.IsDone());
}

TEST_F(TaskTest, WorkerThreadsReportOnTheMainThread) {
    // Replaces the fixture's runtime, so it must come before the first task is started.
    runtime.emplace(clock, RuntimeOptions{.workerThreads = 2});
    const auto answer = RunOnWorker([] { return 42; });
    const auto broken = RunOnWorker([] { throw std::runtime_error("disk"); });
    while (answer.IsRunning() || broken.IsRunning()) RunFrames();
    EXPECT_EQ(answer.Result(), 42);
    EXPECT_THROW(broken.Result(), std::runtime_error);
}

}  // namespace
}  // namespace engine
