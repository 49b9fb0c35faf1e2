#include "analytics/telemetry/core/task.h"
#include "engine/tasks/waits.h"
#include "tests/support/phone_test.h"

namespace Quillfen::Core {
namespace {

class TaskRunnerTest : public PhoneTest {
protected:
    Routine Count(int limit) {
        while (++steps < limit) co_yield engine::NextFrame();
    }

    int steps = 0;
    int finishes = 0;
};

TEST_F(TaskRunnerTest, APausedTaskResumesWhereItWasAndOutlivesARelogin) {
    Task task(Count(5));
    task.Finished().Add(nullptr, [&](bool manual) { finishes += manual ? 100 : 1; });
    task.Pause();
    engine::CancelLoginFlows();
    RunFrames(100);
    EXPECT_EQ(steps, 1);

    task.Unpause();
    Await(task.Handle());
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TaskRunnerTest, StoppedAndFailedTasksReleaseTheirWatchersWithoutFinishing) {
    Task stopped(Count(5));
    Task failing([]() -> Routine {
        co_yield engine::NextFrame();
        throw std::runtime_error("broken");
    }());
    for (auto* task : {&stopped, &failing}) task->Finished().Add(nullptr, [&](bool) { ++finishes; });
    stopped.Stop();
    RunFrames(10);

    for (auto* task : {&stopped, &failing}) EXPECT_TRUE(!task->Running() && task->Handle().IsDone());
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(finishes, 0);
    EXPECT_THAT(TakeLogged(engine::LogType::Exception), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TaskRunnerTest, GroupsStopTheirOwnRoutinesAndResetSparesPersistentOnes) {
    const auto grouped = TaskManager::CreateTask(Count(1000), "uploads", false)->Start();
    const auto plain = StartRoutine(Count(1000));
    const auto persistent = TaskManager::CreateTask(Count(1000), "uploads", true)->Start();

    TaskManager::StopAllTasksInGroup("uploads");
    EXPECT_TRUE(grouped.IsFinished() && plain.IsRunning());
    TaskManager::Reset();
    EXPECT_TRUE(plain.IsFinished() && persistent.IsRunning());
    EXPECT_TRUE(StartRoutine(Count(1000)).IsRunning());
}

}  // namespace
}  // namespace Quillfen::Core
