/*
 * Runs particle systems for set times and checks how many particles live and where they are drawn.
 * Emission is tested by counts, stopping by the event and state of a parent with a nested system,
 * and motion by the quad that reaches the scene's draw list. Expected values follow from rates,
 * lifetimes and simple motion formulas.
 */
#include "engine/particles/particle_system.h"

#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    Ref<ParticleSystem> SpawnSystem(const std::string& yaml) { return Spawn(yaml, canvas)->Get<ParticleSystem>(); }

    /// Where the only particle is drawn, from the middle of the screen.
    static Rect DrawnParticle() {
        const auto vertices = DrawScene().Batches().at(0).vertices;
        // A particle is a quad of four corners. Corners 0 and 2 lie opposite each other and so
        // give the whole rectangle.
        EXPECT_EQ(vertices.size(), 4U);
        return Rect::Between(vertices.at(0).position - Screen::Size() / 2.0f,
                             vertices.at(2).position - Screen::Size() / 2.0f);
    }

    const Ref<Node> canvas = Spawn("Canvas: {}");
};

TEST_F(ParticleSystemTest, EmitsItsBurstsAndItsRateEachCycle) {
    // The lifetime of 9 outlasts the run, so the count equals what was emitted. The looping burst
    // fires at 0, 0.3, 0.6 and 0.9, giving 4 * 2 = 8, and the delayed rate has half a second left
    // for 10 * 0.5 = 5.
    const std::pair<std::string, int> cases[] = {
        {"bursts: [[0, 3], [0.25, 4]]", 7},
        {"rate: 23.3333, duration: 0.3", 7},
        {"bursts: [[0, 2]], duration: 0.3, loop: true", 8},
        {"rate: 10, delay: 0.5, duration: 5", 5},
        {"bursts: [[0, 50]], maxParticles: 9", 9},
        {"bursts: [[0, 2]], playOnEnable: false", 0},
    };
    for (const auto& [fields, count] : cases) {
        const auto system = SpawnSystem("ParticleSystem: { lifetime: 9, " + fields + " }");
        RunSeconds(1);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, StopsOnceTheSystemsBelowHaveEmptiedAndPlaysAgainWhenReactivated) {
    const auto system = SpawnSystem(R"(
ParticleSystem: { rate: 30, loop: true, lifetime: 0.2 }
children: [{ ParticleSystem: { bursts: [[0, 1]], lifetime: 2, playOnEnable: false } }])");
    int stops = 0;
    system->onStopped.Add(nullptr, [&] { ++stops; });
    RunSeconds(1);
    system->Stop();
    RunSeconds(0.9);
    // The parent's own particles last 0.2 seconds and are gone, but the child's single one lives
    // until 2 and it is 1.9 now. The parent therefore still counts as playing, and the stop is
    // reported once, later.
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(1);
    EXPECT_EQ(stops, 1);

    system->node->SetActive(false);
    // Activating the node starts a fresh run: 0.1 seconds at a rate of 30 make 3 particles.
    system->node->SetActive(true);
    RunSeconds(0.1);
    EXPECT_EQ(system->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndFollowTheirPath) {
    // After one second gravity has pulled half of 200 down. With drag 2 the flight shortens to 100
    // * (1 - e^-2) / 2, about 43.2. The path is complete at 0.4 of life, so at 0.5 the particle
    // sits on the goal.
    const std::pair<std::string, Vec2> cases[] = {
        {"speed: 100, direction: 0, gravity: [0, -200]", {140, -100}},
        {"speed: 100, direction: 90, drag: 2", {40, 43.2}},
        {"speed: 100, direction: 90, space: World", {0, 100}},
        {"path: [./Goal], pathOverLife: [[0, 0], [0.4, 1]]", {340, 500}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto system = SpawnSystem(fmt::format(R"(
ParticleSystem: {{ bursts: [[0, 1]], lifetime: 2, size: 40, sizeOverLife: [[0, 1], [0.5, 0.5]], {} }}
children: [{{ name: Goal, position: [300, 500] }}])",
                                                    fields));
        RunSeconds(1);
        // The system moves after the flight: its particles and its goal shift by 40 along with it,
        // while those in world space stay behind.
        system->node->SetAnchoredPosition({40, 0});
        const Rect drawn = DrawnParticle();
        EXPECT_LT(glm::distance(drawn.Center(), expected), 0.2f) << fields;
        // At age 1 of 2 the size curve has reached 0.5, and 40 * 0.5 = 20.
        EXPECT_NEAR(drawn.size.x, 20, 0.1) << fields;
        // The next case reads the first batch again, so this particle must be gone by then.
        DestroyImmediate(system->node);
    }
}

}  // namespace
}  // namespace engine
