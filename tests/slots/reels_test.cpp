/*
 * Spins the real reels on the virtual clock and compares the symbols at rest with the combination
 * handed in as the server's answer. SpinTo takes a spin through its three stages, begin,
 * completion and stop, each run to its end before the next starts. The mode, time scale and token
 * set on the shared manager beforehand decide how the spin goes.
 */
#include <gmock/gmock.h>

#include "slots/reels/reel.h"
#include "slots/reels/slots_manager.h"
#include "slots/reels/slots_mode.h"
#include "slots/reels/symbol_container.h"
#include "slots/reels/symbol_manager.h"
#include "slots/slot_skin.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

using Names = std::vector<std::string>;

class ReelsTest : public PhoneTest {
protected:
    ReelsTest() {
        Spawn("use: ui/SoundManager");
        reels->symbolManager->UpdateSymbolsSkin(LoadData<SlotSkin>("slots/skins/honeydew"));
        reels->InitReelsSymbols();
    }

    /// Plays a whole spin, and yields what rests on the winning row.
    Names SpinTo(const Names& combination, double frameTime = kFrameTime) {
        // Frames are stepped by hand because RunFrames has a fixed frame time, while this one must
        // vary with the caller.
        const auto finish = [&](const Task<>& step) {
            while (step.IsRunning()) {
                clock.Pass(frameTime);
                runtime->Frame();
            }
        };
        finish(reels->BeginVisualSpin());
        finish(reels->UntilSpinCompleted({.slotsCombination = combination}));
        finish(reels->StopVisualSpin({}, 0));

        Names shown;
        for (const auto& reel : reels->reels) {
            EXPECT_EQ(reel->State(), Reel::ReelState::IDLE);
            // The name alone would not reveal a reel that stopped between two rows, so the centre
            // cell must also lie within 0.1 of row 3.
            EXPECT_NEAR(reel->CentreCell()->node->Position().y, reels->rows[3]->node->Position().y, 0.1);
            shown.push_back(reel->CentreCell()->SymbolName());
        }
        return shown;
    }

    // Field initialisers run before the constructor's body, so the body can already use the reels.
    Ref<SlotsManager> reels = Spawn("use: slots/Reels")->Get<SlotsManager>();
};

TEST_F(ReelsTest, TheyRestOnTheServersSymbolsAtAnyFrameRate) {
    const Names all = {"coin", "chest", "spin", "shield", "attack", "raid"};
    // At 10 frames a second each step is 0.1 seconds, so a symbol can travel far between two
    // frames; 240 covers the opposite case.
    for (const double rate : {10, 13, 24, 30, 60, 144, 240}) {
        for (const auto& mode : reels->slotPatterns) {
            for (const float timeScale : {1.0f, 1.3f}) {
                reels->currentMode = mode;
                reels->currentTimeScale = timeScale;
                const Names wanted = {Random::Pick(all), Random::Pick(all), Random::Pick(all)};
                EXPECT_EQ(SpinTo(wanted, 1 / rate), wanted) << mode->name << " x" << timeScale << " at " << rate;
            }
        }
    }
}

TEST_F(ReelsTest, ATokenShowsOnlyWhileItIsInTheSet) {
    const Names wanted = {"acorn", "coin", "acorn"};
    // Until a token is set, its name has no symbol, and the reel rests on the cloud instead.
    const Names withDefault = {"cloud", "coin", "cloud"};
    EXPECT_EQ(SpinTo(wanted), withDefault);
    reels->SetTokenSymbol({.uniqueName = "acorn"});
    EXPECT_EQ(SpinTo(wanted), wanted);
    reels->RemoveTokenSymbol();
    EXPECT_EQ(SpinTo(wanted), withDefault);
}

TEST_F(ReelsTest, AReelThatIsLeftFreeRestsOnARealSymbol) {
    const auto real = testing::AnyOf("coin", "chest", "spin", "shield", "attack", "raid");
    // Both the name RND and a missing third name leave a reel free, yet it must still stop on one
    // of the six.
    EXPECT_THAT(SpinTo({"RND", "raid"}), testing::ElementsAre(real, "raid", real));
}

}  // namespace
}  // namespace Scripts
