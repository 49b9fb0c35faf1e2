/*
 * Checks how popups behave when they are closed early, closed twice, opened side by side or
 * covered by blockers, and how the rating prompts decide whether to come back. Showing, hiding and
 * asking hand back tasks, which the tests leave running, overlap or await to reach those moments.
 */
#include "platform/system_dialog.h"
#include "tests/ui/interface_test.h"
#include "ui/popups/lost_connection_popup.h"
#include "ui/popups/rate_us_popup.h"
#include "ui/popups/text_popup.h"

namespace Scripts {

using PopupsTest = InterfaceTest;

TEST_F(PopupsTest, ASecondHideOnlyWaitsForTheFirst) {
    int callbacks = 0;
    const auto popup = Text_Popup::Initialize([&] { ++callbacks; });
    Await(popup->Show());
    popup->Hide();
    RunFrames(3);
    // The first hide is still under way. This one must share its end and not run the callback a
    // second time.
    const auto second = popup->Hide();
    EXPECT_TRUE(second.IsRunning());
    Await(second);
    EXPECT_EQ(callbacks, 1);

    ASSERT_EQ(Text_Popup::Initialize(), popup);
    Await(popup->Show());
    // The same popup is shown again, and the extra second would expose a leftover hide that closed
    // it or kept its background faded.
    RunSeconds(1);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->background->color.a, popup->alpha);
    EXPECT_GT(popup->alpha, 0);
}

TEST_F(PopupsTest, APopupClosedAsItOpensEndsItsTurn) {
    const auto popup = Text_Popup::Initialize();
    const auto turn = popup->TaskToRun();
    RunFrames(4);
    // After four frames the popup is still opening. Await gives up after 60 seconds, so a turn
    // that never ended would fail the test.
    popup->Hide();
    Await(turn);
    EXPECT_FALSE(popup->node->IsActive());
}

TEST_F(PopupsTest, EachLostConnectionQuestionGetsItsOwnFirstAnswer) {
    const auto first = LostConnection_Popup::Ask();
    const auto second = LostConnection_Popup::Ask();
    RunSeconds(1);
    const auto popups = FindObjectsOfType<LostConnection_Popup>();
    popups.at(0)->retryButton->Press();
    // The first popup is already answered by its retry button, so this later press must not turn
    // its answer into false.
    popups.at(0)->breakButton->Press();
    popups.at(1)->breakButton->Press();

    EXPECT_TRUE(Await(first));
    EXPECT_FALSE(Await(second));
}

TEST_F(PopupsTest, TheLostConnectionQuestionCanBeAnsweredOverAnyBlocker) {
    const auto answer = LostConnection_Popup::Ask();
    manager->LockScreen();
    manager->BeginFader();
    // The loading screen waits for the very answer that the tap has to give, so if it covered the
    // button neither would ever finish.
    manager->ShowLoading(answer);
    RunSeconds(1);
    Tap(FindObjectOfType<LostConnection_Popup>()->retryButton->node);
    EXPECT_TRUE(Await(answer));
}

TEST_F(PopupsTest, OnlyRatingEndsTheRateUsPrompts) {
    struct ScriptedDialog : platform::SystemDialog {
        std::deque<std::string> answers;
        void Show(std::string, std::string, platform::DialogButton positive, platform::DialogButton negative) override {
            // Each dialog uses up one scripted answer, and one dialog too many makes at() throw.
            // An answer that is not the positive label presses the negative button.
            const auto answer = answers.at(0);
            answers.pop_front();
            (positive.label == answer ? positive : negative).onClick();
        }
    };
    const auto dialog = std::make_shared<ScriptedDialog>();
    platform::Current().dialog = dialog;
    const auto play = [&](std::deque<std::string> answers) {
        dialog->answers = std::move(answers);
        // Each run uses a new popup object, so whatever IsShown reports has to outlast the object
        // that was answered.
        Await(RateUsPopup().TaskToRun());
        return RateUsPopup::IsShown();
    };

    EXPECT_FALSE(play({"No", "No"}));
    EXPECT_FALSE(play({"No", "Yes"}));
    EXPECT_FALSE(play({"Yes", "Later"}));
    EXPECT_TRUE(play({"Yes", "Rate"}));
    // Of the four runs only two open a page: No then Yes leads to support, and Yes then Rate leads
    // to the store.
    EXPECT_THAT(phone.opener->opened, testing::ElementsAre(testing::EndsWith("/support"), testing::HasSubstr("store")));
}

}  // namespace Scripts
