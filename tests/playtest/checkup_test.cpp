#include "tools/playtest/stress/checkup.h"

#include <gmock/gmock.h>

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
    engine::DestroyImmediate(Selector("SpinButton").FindActive().front()->Get<Scripts::PressTrigger>());
    ExpectFinding("does not spin");
}

TEST_F(CheckupTest, ObjectsToABalanceThatIsNotTheServers) {
    session.control.Set(session.Me(), "coins", "7");
    ExpectFinding("the server 7");
}

TEST_F(CheckupTest, ObjectsToACounterThatLagsBehind) {
    Selector("CoinsCounter").FindActive().front()->GetInChildren<engine::Label>()->SetText("7");
    ExpectFinding("CoinsCounter");
}

}  // namespace
}  // namespace playtest
