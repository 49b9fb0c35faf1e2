/*
 * Queues small tasks of different kinds and checks when OrderedExecution starts them. Each task
 * adds its letter to a shared string as it starts and then waits for its completion, so the string
 * records the order while the tests decide when a task ends. The run order comes from a table
 * loaded through a hook.
 */
#include "core/order/ordered_execution.h"

#include "core/hooks.h"
#include "core/order/run_types_order.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

using enum TypeOrder;

struct Errand : ITaskToRun {
    Errand(TypeOrder kind, char name, std::string& started) : kind(kind), name(name), started(started) {}

    // This is no coroutine: the letter is added during the call itself, and the returned task ends
    // when the completion does.
    Task<> TaskToRun() override {
        started += name;
        return end.AsTask();
    }
    TypeOrder Order() const override { return kind; }

    TypeOrder kind;
    char name;
    std::string& started;
    Completion<> end;
};

class OrderedExecutionTest : public PhoneTest {
protected:
    OrderedExecutionTest() {
        AddData("Order", "{ class: RunTypesOrder, items: [loginFB, returnReward, tutorial] }");
        CoreHooks::Get().GetRunOrder.Set(nullptr, [] { return LoadData<RunTypesOrder>("Order"); });
    }

    // The returned completion shares its state with the one in the errand, so a test can end the
    // task before or after it starts. One completed beforehand holds up nothing when its turn
    // comes.
    Completion<> Add(TypeOrder kind, char name) {
        const auto errand = std::make_shared<Errand>(kind, name, started);
        OrderedExecution::AddToOrder({errand});
        return errand->end;
    }

    std::string started;
};

TEST_F(OrderedExecutionTest, RunsOneAtATimeKindByKind) {
    const auto a = Add(tutorial, 'a');
    const auto gift = Add(returnReward, 'g');
    Add(tutorial, 'b').Complete();
    Add(newOffer, 'x').Complete();
    // No task logs in, so the reward goes first. The kind of x is absent from the order, and x is
    // never started.
    const auto run = OrderedExecution::StartTasks();
    EXPECT_EQ(started, "g");

    gift.Complete();
    // The run has reached the tutorial kind, so c still joins it, while f belongs to a kind whose
    // turn is over and waits for the next run. A second start during a run returns at once and
    // starts nothing.
    Add(tutorial, 'c').Complete();
    Add(loginFB, 'f').Complete();
    EXPECT_TRUE(OrderedExecution::StartTasks().IsDone());
    EXPECT_EQ(started, "ga");

    a.Complete();
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(started, "gabc");
    OrderedExecution::StartTasks();
    EXPECT_EQ(started, "gabcf");
}

TEST_F(OrderedExecutionTest, AFailedOrCancelledTaskIsDroppedAndTheRunGoesOn) {
    Add(loginFB, 'a').Fail(std::make_exception_ptr(std::runtime_error("no template")));
    Add(loginFB, 'b').Cancel();
    Add(tutorial, 'c').Complete();
    Await(OrderedExecution::StartTasks());
    Add(tutorial, 'd').Complete();
    Await(OrderedExecution::StartTasks());
    // Each letter appears once: a failed or cancelled task is not tried again by the second run.
    EXPECT_EQ(started, "abcd");
    EXPECT_THAT(TakeLogged(LogType::Exception), testing::ElementsAre(testing::HasSubstr("no template")));
}

TEST_F(OrderedExecutionTest, ARunEndsAtReloginWithoutTouchingTheNewQueue) {
    const auto cancelledByRelogin = Add(loginFB, 'a');
    Add(loginFB, 'x');
    const auto oldRun = OrderedExecution::StartTasks();
    cancelledByRelogin.Cancel();
    // The relogin drops x, which was still waiting in the old queue.
    OrderedExecution::OnRelogin();

    const auto b = Add(loginFB, 'b');
    Add(tutorial, 'c');
    OrderedExecution::StartTasks();
    Await(oldRun);
    // The end of the old run must not mark the new one as finished. Otherwise this call would
    // start c while b is still under way.
    OrderedExecution::StartTasks();
    EXPECT_EQ(started, "ab");
    b.Complete();
    EXPECT_EQ(started, "abc");
}

TEST_F(OrderedExecutionTest, TheGamesOwnOrderGivesEveryKindATurn) {
    const auto order = LoadData<RunTypesOrder>("core/RunTypesOrder")->Items();
    EXPECT_EQ(order.front(), tutorial);
    for (const auto& [name, kind] : Enumerators<TypeOrder>()) {
        // Each kind must be listed exactly once, apart from none, so a newly added kind fails here
        // until the game's order includes it.
        EXPECT_EQ(std::ranges::count(order, kind), kind == none ? 0 : 1) << name;
    }
}

}  // namespace
}  // namespace Scripts
