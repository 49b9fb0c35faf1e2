/*
 * Checks easing functions, curves and tweens on nodes. Simulated time drives the tweens, so a test
 * advances it to a chosen moment and compares the node with a value worked out from start, end and
 * ease.
 */
#include "engine/data/reflection.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, ease] : Enumerators<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            const float t = static_cast<float>(i) / 1000;
            // Neighbouring samples may differ by at most 0.07, which allows steep eases but
            // catches a break between two pieces of one.
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.07) << name << " at " << t;
        }
    }
}

TEST_F(TweenTest, ACurvePassesThroughItsPointsWithoutOvershoot) {
    Curve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.25f);
    ReadValue(Value::Parse("[[0, 0], [0.1, 1], [1, 1], [2, -1]]", "curve"), curve);
    // Times outside the points take the nearest end's value. At 0.5, between two points of value
    // 1, the curve must stay at 1 despite the steep rise before them.
    for (const auto& [time, value] : {std::pair{-1.0f, 0}, {0.1f, 1}, {0.5f, 1}, {2.0f, -1}, {9.0f, -1}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), static_cast<float>(value)) << time;
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsOnWhileInactive) {
    const auto node = Spawn("active: false");
    const auto tween = TweenAnchoredX(node, 200, 1).SetDelay(0.5f);
    RunSeconds(0.25);
    node->SetAnchoredPosition({100, 7});
    RunSeconds(0.75);
    // The start, 100, is read at 0.5 seconds, after the move. Half the duration later the default
    // ease has covered three quarters: 100 + 0.75 * 100 = 175.
    EXPECT_NEAR(node->AnchoredPosition().x, 175, 0.1);
    RunSeconds(0.5);
    EXPECT_EQ(node->AnchoredPosition(), Vec2(200, 7));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, WaitersResumeHoweverItEndsButOnlyCompletionCallsBack) {
    const std::tuple<std::function<void(Ref<Node>)>, bool> endings[] = {
        {[](Ref<Node> node) { KillTweens(node, true); }, true},
        {[](Ref<Node> node) { KillTweens(node); }, false},
        {[](Ref<Node>) { KillAllTweens(); }, false},
        {[](Ref<Node> node) { DestroyImmediate(node); }, false},
    };
    for (const auto& [end, completes] : endings) {
        const auto node = Node::Create("Target");
        bool isCompleted = false;
        const auto task = TweenScale(node, 2.0f, 5).OnComplete([&] { isCompleted = true; }).AsTask();
        RunFrames();
        end(node);
        RunFrames();
        // The five-second tween can't have ended by itself, so each ending must release the
        // waiter, and as done rather than cancelled.
        EXPECT_TRUE(task.IsDone());
        EXPECT_EQ(isCompleted, completes);
        EXPECT_EQ(node && node->LocalScale() == Vec3(2), completes);
    }
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
    const auto node = Spawn("{scale: 2, position: [5, 5]}");
    PunchScale(node, Vec3(1), 0.5f);
    ShakePosition(node, 0.5f, {20, 20, 0});
    RunSeconds(0.1);
    // A fifth of the way in, the punch is at its full strength: 2 + 1.
    EXPECT_NEAR(node->LocalScale().x, 3, 0.01);
    EXPECT_NE(node->LocalPosition(), Vec3(5, 5, 0));
    RunSeconds(0.4);
    EXPECT_EQ(node->LocalScale(), Vec3(2));
    EXPECT_EQ(node->LocalPosition(), Vec3(5, 5, 0));
}

}  // namespace
}  // namespace engine
