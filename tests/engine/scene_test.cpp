/*
 * Checks how nodes, components, templates and events behave, on trees spawned from short inline
 * templates. Diarist is the probe: its callbacks append to the shared diary, and ReadDiary empties
 * it, so a check sees just what happened since the last read. SetActive takes effect at once,
 * while Start and Destroy wait for RunFrames, so the order of steps matters.
 */
#include <gmock/gmock.h>

#include "engine/base/event.h"
#include "engine/base/hook.h"
#include "engine/base/per_run.h"
#include "engine/data/reflection.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using SceneTest = EngineTest;

PerRun<std::string> diary;

struct Diarist : Component {
    Ref<Diarist> friendOf;
    std::vector<Ref<Node>> watched;
    int number = 0;
    Color color;
    FIELDS(friendOf, watched, number, color)

    void Note(const char* what) { *diary += node->name + ":" + what + " "; }
    void Hear(int amount) { number += amount; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_CLASS(Diarist);

std::string ReadDiary() { return std::exchange(*diary, {}); }

TEST_F(SceneTest, CallbacksFollowTheParents) {
    const auto root = Spawn("{name: A, active: false, children: [{name: B, Diarist: {}}]}");
    RunFrames();
    EXPECT_EQ(ReadDiary(), "");
    root->SetActive(true);
    EXPECT_EQ(ReadDiary(), "B:awake B:enable ");
    RunFrames(2);
    root->SetActive(false);
    root->SetActive(true);
    // Destroy leaves the tree alive until the next frame: the read below still lacks the final
    // disable and destroy.
    Destroy(root);
    EXPECT_EQ(ReadDiary(), "B:start B:disable B:enable ");
    RunFrames();
    EXPECT_EQ(ReadDiary(), "B:disable B:destroy ");
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, OnlyMarkedNodesSurviveASceneLoad) {
    AddTemplate("scenes/Next", "children: [{name: New}]");
    const auto kept = Node::Create("Kept");
    const auto dropped = Node::Create("Dropped");
    // The child is marked, yet its parent is checked below: keeping a node has to keep its root.
    KeepAcrossScenes(Node::Create("Child", kept));
    Await(LoadScene("Next"));
    EXPECT_TRUE(kept && !dropped && FindNode("New"));
    EXPECT_EQ(ActiveSceneName(), "Next");
}

TEST_F(SceneTest, ClonesReferToTheirOwnPartsAndShareWhatIsOutside) {
    AddTemplate("Other", "Diarist: {number: 7}");
    const auto first = Spawn("{Diarist: {friendOf: Other, watched: [., ./Kid]}, children: [{name: Kid}]}");
    // Instantiate takes a component, clones its whole node and returns the clone's counterpart.
    // References within the tree move to the clone; friendOf points outside and stays shared.
    const auto second = Instantiate(first->Get<Diarist>());
    EXPECT_EQ(second->watched, (std::vector{second->node, second->node->Find("Kid")}));
    EXPECT_EQ(second->friendOf, first->Get<Diarist>()->friendOf);
    EXPECT_EQ(second->friendOf->number, 7);
}

TEST_F(SceneTest, NestedTemplatesTakeOverrides) {
    AddTemplate("Base", "children: [{name: A, Diarist: {number: 1, color: '#FF000080'}, children: [{name: B}]}]");
    // A matches by name and is merged while C is appended, hence two children. Overriding number
    // leaves the colour from Base alone: alpha 0x80 is 128/255, about 0.502.
    const auto root =
        Spawn("{use: Base, children: [{name: A, Diarist: {number: 2}}, {name: C}], edit: {A/B: {scale: 3}}}");
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(root->Find("A")->Get<Diarist>()->number, 2);
    EXPECT_NEAR(root->Find("A")->Get<Diarist>()->color.a, 0.5, 0.01);
    EXPECT_EQ(root->Find("A/B")->LocalScale(), Vec3(3));
}

TEST_F(SceneTest, FaultsInTemplatesNameFileAndLine) {
    const char* faults[] = {"Nobody: {}",
                            "Diarist: {typo: 1}",
                            "Diarist: {number: many}",
                            "Diarist: {number: 99999999999}",
                            "Diarist: {friendOf: ./Missing}",
                            "Diarist: {color: '#12'}",
                            "use: nowhere",
                            "rect: sideways",
                            "name: Twice",
                            "layer: ]"};
    for (const auto* fault : faults) {
        EXPECT_THAT([&] { Spawn(std::string("name: Broken\n") + fault); },
                    testing::ThrowsMessage<LoadError>(testing::ContainsRegex("^inline[0-9]+:2: ")))
            << fault;
    }
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
    const auto panel = Spawn(R"({rect: {size: [400, 200]}, children: [
        {name: Fill, rect: {anchor: stretch, margin: [10, 20, 30, 40]}},
        {name: Corner, rect: {anchor: top_right, pivot: top_right, at: [-5, -5], size: [10, 10]}}]})");
    EXPECT_EQ(panel->Find("Fill")->Size(), Vec2(360, 140));
    // Margins run left, top, right, bottom. In the 400 by 200 panel the edges lie at x -190 and
    // 170 and at y -60 and 80, so the middle is (-10, 10).
    EXPECT_EQ(panel->Find("Fill")->Position(), Vec3(-10, 10, 0));
    panel->SetSize({600, 400});
    EXPECT_EQ(panel->Find("Fill")->Size(), Vec2(560, 340));
    // Position is the pivot: the corner (300, 200) moved by (-5, -5).
    EXPECT_EQ(panel->Find("Corner")->Position(), Vec3(295, 195, 0));
}

TEST_F(SceneTest, ReparentingCanKeepThePlaceInTheWorld) {
    const auto parent = Spawn("{position: [100, 0], rotation: 90, scale: 2}");
    const auto node = Spawn("{position: [100, 50]}");
    node->SetParent(parent, true);
    // The world offset (0, 50), turned back by 90 degrees, is (50, 0); halved for the parent's
    // scale it is (25, 0).
    EXPECT_NEAR(glm::distance(node->LocalPosition(), Vec3(25, 0, 0)), 0, 1e-3);
    EXPECT_NEAR(node->LocalAngle(), -90, 1e-3);
    EXPECT_EQ(node->WorldScale(), Vec3(1));
}

TEST_F(SceneTest, EventsSurviveChangesWhileTheyAreRaised) {
    const auto listener = Node::Create("Listener")->Add<Diarist>();
    const auto victim = Node::Create("Victim");
    auto event = std::make_unique<Event<int>>();
    for (int i = 0; i < 3; ++i) event->Add(listener.Get(), &Diarist::Hear);
    event->Remove(listener.Get(), &Diarist::Hear);
    // Runs after the two remaining Hear calls, which add 10 each. The listener added here must
    // miss this round, or the sum would be 30; the victim's handler must be skipped; and the raise
    // must end properly although its event is gone.
    event->Add(nullptr, [&](int) {
        event->Add(listener.Get(), &Diarist::Hear);
        DestroyImmediate(victim);
        event.reset();
    });
    event->Add(victim, [](int) { ADD_FAILURE(); });
    (*event)(10);
    EXPECT_EQ(listener->number, 20);
}

TEST_F(SceneTest, AHookIsUnsetWithItsOwnerAndStaticsWithTheRun) {
    Hook<int()> hook;
    const auto owner = Node::Create("Owner");
    hook.Set(owner, [] { return 5; });
    EXPECT_EQ(hook(), 5);
    *diary = "old run";
    Restart();
    // Restart destroyed the owner, so the hook falls back to int's default.
    EXPECT_EQ(hook(), 0);
    EXPECT_EQ(*diary, "");
}

}  // namespace
}  // namespace engine
