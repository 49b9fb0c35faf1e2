/*
 * Checks which model a village building shows for its level and state. Each building is put
 * together from named nodes under one site, and the names of the active ones, joined in order,
 * tell what is visible. The tests set levels in turn and look at this text, at the base model, and
 * at what is left of a tween.
 */
#include "village/model/upgradable.h"

#include "engine/tween/tweens.h"
#include "tests/support/engine_test.h"

namespace Scripts {
namespace {

class UpgradableTest : public EngineTest {
protected:
    Upgradable MakeBuilding(int damagedModels) {
        site = Node::Create("site");
        Upgradable building;
        // The order of creation is the order in which `Shown` joins the names, so the fire comes
        // last and reads as "d0+fire".
        for (const char* name : {"1", "2", "3"}) building.upgrades.push_back({Node::Create(name, site), {}});
        for (int i = 0; i < damagedModels; ++i) building.damages.push_back(Node::Create("d" + std::to_string(i), site));
        building.plot = Node::Create("plot", site);
        building.burn = Node::Create("+fire", site);
        return building;
    }

    std::string Shown() const {
        std::string names;
        for (const auto& part : site->Children()) names += part->IsActive() ? part->name : "";
        return names;
    }

    Ref<Node> site;
};

TEST_F(UpgradableTest, ShowsTheModelOfItsLevelAndState) {
    struct Case {
        int damagedModels, level;
        bool isBroken;
        std::string shown, base;
    };
    // Level n shows entry n - 1, kept within the list, so 9 shows "3". A broken building takes
    // entry n as its base, which is why level 1 shows d0 but has base d1. Without damaged models
    // the whole ones are used, with the fire.
    for (const auto& [damagedModels, level, isBroken, shown, base] : std::vector<Case>{
             {2, 0, false, "plot", "1"},
             {2, 2, false, "2", "2"},
             {2, 9, false, "3", "3"},
             {2, 0, true, "d0+fire", "d0"},
             {2, 1, true, "d0+fire", "d1"},
             {2, 3, true, "d1+fire", "d1"},
             {0, 2, true, "2+fire", "3"},
             {0, 3, true, "3+fire", "3"},
         }) {
        auto building = MakeBuilding(damagedModels);
        building.SetActive(level, isBroken);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(building.GetBaseBuilding()->name, base) << shown;
    }
}

TEST_F(UpgradableTest, AFrozenBuildingIgnoresNewValues) {
    auto building = MakeBuilding(1);
    building.SetActive(3, false);
    building.IsCanChangeVisual = false;
    // While frozen, the building drops the new level and state altogether and does not store them
    // for later.
    building.SetActive(0, true);
    EXPECT_EQ(Shown(), "3");
    EXPECT_EQ(building.real, 3);
    EXPECT_FALSE(building.isBroken);
}

TEST_F(UpgradableTest, AModelThatShrankAwayIsWholeWhenItReturns) {
    auto building = MakeBuilding(1);
    building.SetActive(1, false);
    const auto model = building.GetCurrentBuilding();
    model->SetLocalScale(0.5f);
    // The tween is still running when the level changes; left alive, it would shrink the model
    // again after its return.
    TweenScale(model, 0, 1);

    building.SetActive(2, false);
    building.SetActive(1, false);
    EXPECT_EQ(model->LocalScale(), Vec3(1));
    EXPECT_FALSE(IsTweening(model));
}

}  // namespace
}  // namespace Scripts
