/*
 * Creates singletons by first use, from scenes and after destruction, and checks which instance
 * remains and how often it was set up. Lighthouse is marked to outlive scenes and Buoy is not, so
 * the same steps lead to different results. A last test covers a singleton that is an asset
 * instead of a component.
 */
#include "core/singleton/singleton.h"

#include "core/singleton/singleton_asset.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

template <class T, class... Markers>
struct CountsSetups : Singleton<T, Markers...> {
    int setups = 0;
    void Setup() override { ++setups; }
};

struct Lighthouse : CountsSetups<Lighthouse, DontDestroyOnLoad> {};
struct Buoy : CountsSetups<Buoy, DontSave> {};

// Stands first in its scene, so that it asks for both instances before the copies listed after it
// have woken.
struct EarlyCaller : Component {
    void Awake() override {
        Lighthouse::Instance();
        Buoy::Instance();
    }
};

struct TideTable : SingletonAsset<TideTable> {};

REGISTER_CLASS(Lighthouse);
REGISTER_CLASS(Buoy);
REGISTER_CLASS(EarlyCaller);

using SingletonTest = PhoneTest;

TEST_F(SingletonTest, IsMadeOnFirstUseAndSurvivesScenesOnlyWhenMarked) {
    EXPECT_FALSE(Lighthouse::hasInstance());
    const Ref<Lighthouse> lighthouse = Lighthouse::Instance();
    Buoy::Instance();
    EXPECT_EQ(lighthouse->node->name, "[Lighthouse]");

    AddTemplate("scenes/Coast", "children: [{ name: SecondCopy, Lighthouse: {} }]");
    Await(LoadScene("Coast"));
    EXPECT_EQ(&Lighthouse::Instance(), lighthouse.Get());
    EXPECT_EQ(lighthouse->setups, 1);
    // The existing instance wins: the copy in the new scene is removed and its arrival causes no
    // second setup.
    EXPECT_FALSE(FindNode("SecondCopy"));
    EXPECT_FALSE(Buoy::hasInstance());
}

TEST_F(SingletonTest, ACopyFoundBeforeItWakesIsSetUpOnceOrReplacedWhenMarked) {
    AddTemplate("scenes/Coast", "children: [{ EarlyCaller: {} }, { name: A, Lighthouse: {} }, { name: B, Buoy: {} }]");
    Await(LoadScene("Coast"));
    EXPECT_EQ(Lighthouse::Instance().node->name, "A");
    // A is found by the early call and wakes afterwards, yet setup must run only once.
    EXPECT_EQ(Lighthouse::Instance().setups, 1);
    // A copy from a scene is not accepted for a class marked DontSave: a new object takes its
    // place and B is removed.
    EXPECT_EQ(Buoy::Instance().node->name, "[Buoy]");
    EXPECT_FALSE(FindNode("B"));
}

TEST_F(SingletonTest, ADestroyedInstanceIsNotFoundAgainInItsLastFrame) {
    const Ref<Lighthouse> first = Lighthouse::Instance();
    Lighthouse::DestroyInstance();
    // The destroyed object still exists until the frame ends, so a plain search of the scene could
    // return it.
    const Ref<Lighthouse> second = Lighthouse::Instance();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(second->setups, 1);
}

TEST_F(SingletonTest, AnAssetWithoutAFileIsEmptyAndStaysTheSame) {
    EXPECT_EQ(TideTable::Instance().name, "TideTable");
    EXPECT_EQ(&TideTable::Instance(), &TideTable::Instance());
}

}  // namespace
}  // namespace Scripts
