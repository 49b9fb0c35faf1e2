/*
 * Checks which local reminders are scheduled when the player leaves the game, and for when. A test
 * sets up the player's state, calls EnterGame, which starts the services and fixes now, and
 * usually LeaveAfresh, which empties the schedule and pauses so that a new one is made. Due reads
 * the result as delays from the phone's clock.
 */
#include "analytics/notifications/event_local_push_notification.h"
#include "analytics/notifications/local_push_service.h"
#include "analytics/notifications/pet_local_push_notification.h"
#include "analytics/notifications/reward_for_return_notification.h"
#include "backend/hooks.h"
#include "backend/login/auth_data.h"
#include "backend/records/events.h"
#include "backend/request_manager.h"
#include "backend/state/pet_model.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "slots/events/game_event_settings.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RemindersTest : public PhoneTest {
protected:
    RemindersTest() {
        // The device's clock is an hour fast, which must shift no reminder.
        *Inventory::ServerTimeOffset = 3600;
        inventory.finishedTutorials.push_back("MANDATORY_TUTORIAL");
        // A row holds the coins and then the spins of the three days. Location 7 lies past these
        // two rows and gets the amounts of the last.
        params.GIFTS_AFTER_RETURN_BACK = {{{1, 1, 1}, {1, 1, 1}}, {{1500, 20'000, 3'000'000}, {10, 20, 30}}};
    }

    void EnterGame() {
        LocalPushService::Instance();
        Instantiate(LoadTemplate("analytics/LocalNotifications"));
        RunSeconds(3);
        now = Inventory::GetCurrentTime();
    }

    /// The seconds from now of what is scheduled with that in its text.
    std::vector<std::int64_t> Due(const std::string& words = "") {
        std::vector<std::int64_t> delays;
        for (const auto& [id, notification] : phone.notifications->scheduled) {
            // Empty words are found in every text, so Due() lists the whole schedule.
            if (notification.text.find(words) == std::string::npos) continue;
            delays.push_back(notification.fireTime.time_since_epoch().count() -
                             static_cast<std::int64_t>(clock.Unix()));
        }
        return delays;
    }

    void LeaveAfresh() {
        runtime->SetPaused(false);
        EXPECT_THAT(Due(), IsEmpty());
        runtime->SetPaused(true);
    }

    Inventory& inventory = Inventory::Instance();
    GameParams& params = GameParams::Instance();
    std::int64_t now = 0;
};

TEST_F(RemindersTest, StartingForgetsEarlierRunsAndANewcomerIsLeftInPeace) {
    // Scheduled before the services exist, as a leftover they have to remove when they start.
    phone.notifications->Schedule({.text = "from the last run"});
    inventory.finishedTutorials.clear();
    EnterGame();
    LeaveAfresh();
    EXPECT_THAT(Due(), IsEmpty());
}

TEST_F(RemindersTest, ComeBackGiftsNameTheLocationsAmounts) {
    inventory.Location.SetValue(7);
    EnterGame();
    // The second day's wait is replaced by 30 seconds, and the 0 further down brings back the
    // usual one. The usual waits are 25, 49 and 73 hours.
    FindObjectOfType<RewardForReturnNotification>()->SetDayTimeValue(2, 30);
    LeaveAfresh();
    EXPECT_THAT(Due("1.5K coins"), ElementsAre(90000));
    EXPECT_THAT(Due("20 spins and 20K coins"), ElementsAre(30));
    EXPECT_THAT(Due("3M coins and 30 spins"), ElementsAre(262800));

    FindObjectOfType<RewardForReturnNotification>()->SetDayTimeValue(2, 0);
    LeaveAfresh();
    EXPECT_THAT(Due(), ElementsAre(90000, 176400, 262800));
}

TEST_F(RemindersTest, SpinRemindersComeWithTheRefillThatReachesTheirMark) {
    struct Case {
        int spins, perRefill;
        std::vector<std::int64_t> full, half;
    };
    EnterGame();
    inventory.spinsCap = 50;
    params.TIME_TO_ADD_SPIN = 600;
    // The last refill was 480 seconds ago, so the next is due in 120 and the others every 600
    // after it.
    inventory.LastSpinTickTs.SetValue(now + 120 - 600);
    // With 10 spins and 5 a refill, 40 are wanting: eight refills, so 120 + 7 * 600 = 4320. Half
    // of the cap, 25, takes three: 120 + 2 * 600 = 1320. A mark already reached, as the half is
    // with 25 spins, brings no reminder.
    for (const auto& [spins, perRefill, full, half] : std::vector<Case>{{10, 5, {4320}, {1320}},
                                                                        {29, 10, {1320}, {}},
                                                                        {49, 20, {120}, {}},
                                                                        {25, 5, {2520}, {}},
                                                                        {50, 5, {}, {}}}) {
        inventory.Spins.SetValue(spins);
        params.COUNT_TO_ADD_SPIN = perRefill;
        LeaveAfresh();
        EXPECT_EQ(Due("full"), full) << spins;
        EXPECT_EQ(Due("Half"), half) << spins;
    }
}

TEST_F(RemindersTest, EventRemindersFollowTheServersClockAndTexts) {
    EnterGame();
    const auto fair = std::make_shared<GameEvent>();
    fair->id = "fair";
    fair->startDateTs = now - 10;
    fair->endDateTs = now + 3600;
    *GameEventSettings::Events = {std::make_shared<GameEvent>(), fair};
    // The first reminder below names this key. Due finds it under Fair only if the key was
    // replaced by the text.
    params.NOTIFICATIONS_TEXTS_TEMPLATES = {{"ending", "Fair: last call {0}"}};
    // The first counts back from the end: 3600 - 1800 = 1800. The second falls exactly on now and
    // is left out. The third names neither end nor start and counts from the start: 11 - 10 = 1.
    params.GAME_EVENTS_PARAMS["fair"].NOTIFICATIONS = {
        {"ending", -1800, "end"}, {"Fair: now", 10, "start"}, {"Fair: soon", 11, ""}};

    LeaveAfresh();
    EXPECT_THAT(Due("Fair"), ElementsAre(1800, 1));
    runtime->SetPaused(false);
    FindObjectOfType<EventLocalPushNotification>()->RefreshNotifications(true);
    EXPECT_THAT(Due("Fair"), ElementsAre(60, 60, 60));
}

TEST_F(RemindersTest, APauseReplacesThePetRemindersOfTheLastFeeding) {
    inventory.finishedTutorials = {};
    // Without the mandatory tutorial the come-back reminders stay away, so the lists below hold
    // those of the pet alone.
    inventory.finishedTutorials.push_back("UNLOCK_PET");
    EnterGame();
    // A feeding 400 seconds ago leaves 86400 - 400 = 86000 until a full day has passed.
    inventory.PetsLastDailyFeedTs.SetValue(static_cast<int>(now) - 400);
    PetModel::Pets->push_back(std::make_shared<PetState>(PetState{.id = "mole", .wellFedTime = now + 900}));
    BackendHooks::Get().RefreshPetReminders();
    EXPECT_THAT(Due(), IsEmpty());

    *PetModel::SelectedPet = "mole";
    BackendHooks::Get().RefreshPetReminders();
    EXPECT_THAT(Due(), ElementsAre(900, 86000));
    // Pausing schedules the same two in place of the earlier ones, not beside them.
    runtime->SetPaused(true);
    EXPECT_THAT(Due(), ElementsAre(900, 86000));
    runtime->SetPaused(false);
    EXPECT_THAT(Due(), IsEmpty());
}

TEST_F(RemindersTest, TheDailyRewardIsAnnouncedEvenWhenOverdue) {
    RequestManager::authData->facebookToken = "token";
    EnterGame();
    LeaveAfresh();
    EXPECT_THAT(Due("Facebook"), IsEmpty());
    phone.preferences->SetString("NEXT_REWARD", std::to_string(now - 5));
    LeaveAfresh();
    EXPECT_THAT(Due("Facebook"), ElementsAre(-5));

    phone.preferences->SetString("NEXT_REWARD", "soon");
    LeaveAfresh();
    // The unreadable time costs only its own reminder: the three come-back ones are still
    // scheduled.
    EXPECT_EQ(Due().size(), 3);
    EXPECT_EQ(TakeLogged(LogType::Exception).size(), 1);
}

TEST_F(RemindersTest, AGuestHearsNothingOfTheDailyReward) {
    // This time lies ahead of the test's clock, so the silence must come from the missing login.
    phone.preferences->SetString("NEXT_REWARD", "1790000000");
    EnterGame();
    LeaveAfresh();
    EXPECT_THAT(Due("Facebook"), IsEmpty());
}

}  // namespace
}  // namespace Scripts
