/*
 * Plays clips on a small rig and compares the nodes with hand-computed poses at chosen times.
 * Track values build on the rest pose read from the rig: positions and rotations are added to it,
 * scales multiply it. Play starts a clip on a layer, Queue lets the current cycle finish first,
 * and both return a task that ends with the clip, its replacement or the rig.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
protected:
    // The rest pose is deliberately uneven, with an offset, a mirrored x scale and a turned arm,
    // so a clip that overwrote it instead of building on it would show. The members below are read
    // from this node and must stay declared after it.
    const Ref<Node> rig = Spawn(R"(
Animator:
  clips:
    idle: { loop: true, ease: Linear, events: [[0, start], [1, end]], tracks: { Arm: { rotation: [[0, 0], [1, 20]] } } }
    hop:
      ease: Linear
      tracks:
        Body: { position: [[0, [0, 0]], [0.5, [0, 100]], [1, [0, 200], InQuad]], scale: 2 }
        Eyes: { active: [[0, true], [0.75, false]], alpha: [[0, 1], [1, 0]] }
    wink: { length: 0.25, tracks: { Eyes: { sprite: +_closed }, Arm: { rotation: 90 } } }
children:
  - name: Body
    position: [10, 10]
    scale: [-1, 1]
    children:
      - { name: Arm, rotation: 5 }
      - { name: Eyes, Image: { sprite: pets/mole_eyes } }
)");
    const Ref<Animator> animator = rig->Get<Animator>();
    const Ref<Node> body = rig->Find("Body"), arm = rig->Find("Body/Arm"), eyes = rig->Find("Body/Eyes");
};

TEST_F(AnimatorTest, MovesNodesFromTheirRestPoseAndHoldsTheLastKey) {
    const auto hop = animator->Play("hop");
    EXPECT_EQ(body->LocalScale(), Vec3(-2, 2, 2));
    RunSeconds(0.7);
    // At 0.7 the second segment, from 0.5 to 1, is 0.4 done. The ease on its closing key squares
    // that, so y is 10 + 100 + 16 = 126.
    EXPECT_NEAR(body->LocalPosition().y, 10 + 100 + 100 * 0.4 * 0.4, 0.1);
    EXPECT_NEAR(eyes->Get<Image>()->color.a, 0.3, 0.01);
    // Active keys switch without blending, and the key that hides the eyes comes at 0.75.
    EXPECT_TRUE(eyes->IsActive());
    EXPECT_TRUE(hop.IsRunning());

    RunSeconds(0.3);
    EXPECT_TRUE(hop.IsDone());
    RunSeconds(1);
    EXPECT_EQ(body->LocalPosition(), Vec3(10, 210, 0));
    EXPECT_FALSE(eyes->IsActive());
}

TEST_F(AnimatorTest, WhatTheNextClipDoesNotAnimateGoesBackToRestAndIsLeftAlone) {
    const auto hop = animator->Play("hop");
    RunSeconds(0.9);
    animator->Play("idle");
    // Play itself restores the rest pose, before any frame runs. Since idle has no track for Body,
    // the position set below then survives a frame.
    EXPECT_EQ(body->LocalPosition(), Vec3(10, 10, 0));
    EXPECT_TRUE(eyes->IsActive());

    body->SetLocalPosition({1, 2, 3});
    RunFrames();
    EXPECT_EQ(body->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(hop.IsDone());
}

TEST_F(AnimatorTest, AHigherLayerOverridesUntilItsClipEnds) {
    animator->Play("idle");
    animator->Play("wink", {.layer = 1});
    RunSeconds(0.2);
    // The rest angle 5 plus 90 from the upper layer; idle on layer 0 adds nothing while wink runs.
    EXPECT_EQ(arm->LocalAngle(), 95);
    EXPECT_EQ(eyes->Get<Image>()->sprite.Name(), "pets/mole_eyes_closed");
    RunSeconds(0.3);
    // Wink ended at 0.25, so idle shows again. It kept running underneath and is now at 0.5, which
    // gives 5 + 10.
    EXPECT_NEAR(arm->LocalAngle(), 15, 0.01);
    EXPECT_EQ(eyes->Get<Image>()->sprite.Name(), "pets/mole_eyes");
}

TEST_F(AnimatorTest, EventsFireEveryCycleAndAQueuedClipWaitsForTheCyclesEnd) {
    std::vector<std::string> events;
    animator->onEvent.Add(nullptr, [&](const std::string& name) { events.push_back(name); });
    animator->speed = 2;
    animator->Play("idle");
    // Speed 2 turns 0.7 seconds into 1.4 of clip time: one full cycle and the start of a second.
    RunSeconds(0.7);
    const auto hop = animator->Queue("hop");
    RunSeconds(0.25);
    EXPECT_EQ(animator->CurrentClip(), "idle");
    RunSeconds(0.3);
    // Clip time is 2.5 by now. Idle gave way at 2.0, so hop is at its 0.5 key, and no third
    // "start" was fired.
    EXPECT_NEAR(body->LocalPosition().y, 110, 0.1);
    EXPECT_THAT(events, testing::ElementsAre("start", "end", "start", "end"));

    EXPECT_TRUE(hop.IsRunning());
    DestroyImmediate(rig);
    RunFrames();
    EXPECT_TRUE(hop.IsDone());
}

TEST_F(AnimatorTest, CrossFadesFromThePreviousClip) {
    animator->Play("wink");
    animator->Play("hop", {.fade = 0.5f});
    RunSeconds(0.25);
    // Halfway through the fade wink still has half its weight, 90 * 0.5 = 45. Wink does not scale
    // Body, so that scale blends from its rest value 1 towards 2.
    EXPECT_NEAR(arm->LocalAngle(), 5 + 45, 0.1);
    EXPECT_NEAR(body->LocalScale().y, 1.5, 0.01);
    RunSeconds(0.3);
    EXPECT_EQ(arm->LocalAngle(), 5);
}

TEST_F(AnimatorTest, WaitsForClipsEndWhenTheRigGoes) {
    const auto hop = animator->Play("hop");
    // This clip never gets to start, yet its task must end with the rig or a flow awaiting it
    // would hang.
    const auto wink = animator->Queue("wink");
    RunSeconds(0.2);
    DestroyImmediate(rig);
    RunFrames();
    EXPECT_TRUE(hop.IsDone());
    EXPECT_TRUE(wink.IsDone());
}

TEST_F(AnimatorTest, FaultyClipsAreReported) {
    EXPECT_THROW(animator->Play("dance"), std::logic_error);
    // In order: an unknown property, keys out of time order, a key without a value and a missing
    // sprite. These fail the load, while a track for a missing node below is logged and the spawn
    // goes on.
    for (const auto* track :
         {"{ colour: 1 }", "{ scale: [[1, 1], [0, 2]] }", "{ scale: [[0]] }", "{ sprite: kit/no }"}) {
        EXPECT_THROW(Spawn(fmt::format("Animator: {{ clips: {{ a: {{ tracks: {{ .: {} }} }} }} }}", track)), LoadError)
            << track;
    }
    Spawn("Animator: { clips: { a: { tracks: { Tail: { scale: 2 } } } } }");
    EXPECT_THAT(TakeLogged(LogType::Exception), testing::ElementsAre(testing::HasSubstr("no node Tail")));
}

}  // namespace
}  // namespace engine
