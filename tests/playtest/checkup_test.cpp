/*
 * Breaks a running game in one way at a time and checks that the checkup reports it in fitting
 * words, and that it passes a sound game. The fixture first plays the guest script, so each case
 * starts from a logged-in player. A case then changes the screen, the server's state or a label
 * behind the game's back and runs the checkup on the same session.
 */
#include "tools/playtest/stress/checkup.h"

#include <gmock/gmock.h>

#include <optional>

#include "backend/request_manager.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene.h"
#include "slots/machine/press_trigger.h"
#include "tools/playtest/screen/selector.h"
#include "tools/playtest/script/play.h"
#include "ui/screens/ui_manager.h"

namespace playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class CheckupTest : public testing::Test {
protected:
    CheckupTest() {
        session.frameTime = 0.1;
        play.Run(ReadStatements(ScriptsFolder() / "common/guest.play"));
    }

    // Runs a checkup that must throw with these words in its message. The patience is set here to
    // bound how long it keeps trying before it complains.
    void ExpectFinding(const std::string& words) {
        Checkup checkup(session, 1);
        checkup.patience = 20;
        EXPECT_THAT([&] { checkup.Run(); }, ThrowsMessage<std::runtime_error>(HasSubstr(words)));
    }

    Session session{{}};
    Play play{session, {}};
};

TEST_F(CheckupTest, FindsItsWayBackAndSpins) {
    play.Run(ReadStatements(ScriptsFolder() / "common/open_settings.play"));
    Checkup(session, 1).Run();
    EXPECT_EQ(session.network.CountSent("DoSpin"), 1);
}

TEST_F(CheckupTest, ObjectsToALockedScreen) {
    Scripts::UIManager::Instance().LockScreen();
    ExpectFinding("nothing leads back");
}

TEST_F(CheckupTest, ObjectsToADeadSpinButton) {
    // Takes only the trigger off, so the button is still on screen but a press does nothing.
    engine::DestroyImmediate(Selector("SpinButton").FindActive().front()->Get<Scripts::PressTrigger>());
    ExpectFinding("does not spin");
}

TEST_F(CheckupTest, ObjectsToABalanceThatIsNotTheServers) {
    // Changes the balance on the server alone; the game still holds the old one.
    session.control.Set(session.Me(), "coins", "7");
    ExpectFinding("the server 7");
}

TEST_F(CheckupTest, ObjectsToACounterThatLagsBehind) {
    // Changes only the label's text, so the balance behind the counter stays right.
    Selector("CoinsCounter").FindActive().front()->GetInChildren<engine::Label>()->SetText("7");
    ExpectFinding("CoinsCounter");
}

TEST_F(CheckupTest, RefreshesOnlyOnceNoFlowHoldsTheRefreshOff) {
    // A change that the game was not told of, while a flow that awaits its reply holds the refresh off for a while.
    session.control.Set(session.Me(), "coins", "7");
    std::optional lock(Scripts::RequestManager::RefreshFocusLockers->Hold("DailyGifts"));
    const double release = session.clock.Steady() + 5;
    // Runs after each frame and lets the lock go once five seconds have passed on the session's
    // own clock.
    session.afterFrame = [&] {
        if (session.clock.Steady() >= release) lock.reset();
    };
    Checkup checkup(session, 1);
    checkup.mayHaveMissedPushes = true;
    EXPECT_NO_THROW(checkup.Run());
    // The session outlives this test's locals, which the hook holds by reference.
    session.afterFrame = nullptr;
}

}  // namespace
}  // namespace playtest
