#include <gmock/gmock.h>

#include "backend/request_manager.h"
#include "combat/attack/attack_widget.h"
#include "engine/controls/button.h"
#include "tools/playtest/script/play.h"
#include "ui/screens/ui_manager.h"

namespace playtest {
namespace {

/// The first-play tutorial up to its shielded attack, where the finger suggests a building. The lesson hides the ways
/// to another target and cannot lose its login while it lives, so these cases are staged from here.
class ShieldedAttackLessonTest : public testing::Test {
protected:
    ShieldedAttackLessonTest() {
        Do("include tutorial/common/beginner");
        Do("while not analytics FTUE_attack_def", {"include common/obey"});
        Do("wait until AimIcon*");
        Do("wait until active Finger/Tip");
    }

    ~ShieldedAttackLessonTest() override { *Scripts::RequestManager::authorized = true; }

    void Do(const std::string& step, const std::vector<std::string>& block = {}) {
        const auto file = ScriptsFolder() / "tutorial/shielded_attack.play";
        Statement statement{.file = file, .line = 1, .text = step};
        for (const auto& line : block) statement.body.push_back({.file = file, .line = 1, .text = line});
        play.Run(std::vector{statement});
    }

    Session session{{}};
    Play play{session, {}};
};

TEST_F(ShieldedAttackLessonTest, TheFingerWaitsForTheTargetPickerToCloseAndThenItsFirstDelay) {
    const auto attack = Scripts::UIManager::GetWidget<Scripts::Attack_Widget>(Scripts::UIWidget::Attack_Widget);
    attack->attackFriendsButton->onClick();
    Do("wait until tappable AttackVariants_Popup/CloseButton");
    Do("expect not active Finger/Tip for 4");
    Do("tap AttackVariants_Popup/CloseButton");
    // The lesson's first delay is a second.
    Do("expect not active Finger/Tip for 0.9");
    Do("wait until active Finger/Tip within 0.3");
}

TEST_F(ShieldedAttackLessonTest, ALostLoginEndsTheLessonAndGivesTheTargetButtonsBack) {
    *Scripts::RequestManager::authorized = false;
    Do("wait until not active Finger/Tip within 0.1");
    Do("expect not active Finger/Tip for 2");
    Do("expect logged \"Attack with shield Tutorial Finished!\"");
    Do("expect active Attack_Widget/RevengeButton");
}

}  // namespace
}  // namespace playtest
