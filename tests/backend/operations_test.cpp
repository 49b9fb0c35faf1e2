/*
 * Puts prepared replies in a queue, runs one backend operation to its end and checks the record it
 * returns, the shared state it changed or the document it sent. Requests take replies in order, so
 * a list in `replies` has to follow the order of the calls below it. Inventory, User, PetModel and
 * the hooks are shared objects, which is why a test sets its hooks before the call that fires
 * them. The later tests turn to InventoryUpdateTask, where fetching is separate from applying, and
 * one fetch can be applied several times, late, or in part.
 */
#include "backend/inventory/i_data.h"
#include "backend/inventory/inventory_update_task.h"
#include "backend/records/events.h"
#include "backend/records/gifts.h"
#include "backend/state/pet_model.h"
#include "core/state/inventory.h"
#include "core/state/user.h"
#include "tests/backend/backend_test.h"

namespace Scripts {
namespace {

using OperationsTest = BackendTest;

TEST_F(OperationsTest, EventsBecomeTheRecordOfTheirKindWithInfoOnTop) {
    // The first entry holds tokensCount 1 outside and 7 inside `info`, and the record must end
    // with 7, so `info` is laid over the outer fields. The quiz gives no record and is skipped,
    // leaving two events from three entries.
    const auto list = Data(R"([{"id":"a","type":"tokens_with_rm","tokensCount":1,"info":{"tokensCount":7}},
                               {"id":"b","type":"quiz","info":{}},
                               {"id":"c","type":"tap","info":{"rewards":[[{"type":"coin","count":5}]]}}])");
    // The last reply lacks `id` and `info`. Its kind would be skipped anyway, yet the call throws
    // JsonError instead of returning an empty list.
    replies = {list, list, Data("[]"), Data(R"([{"type":"quiz"}])")};
    const auto events = Await(Api().GetGameEvents());
    ASSERT_EQ(events.size(), 2U);
    // A dynamic_cast to a reference throws when the object has another type, so this line checks
    // the record's class as well as its count.
    EXPECT_EQ(dynamic_cast<TokenGameEvent&>(*events[0]).tokensCount, 7);
    EXPECT_EQ(events[0]->bonusEndTimestamp, -1);
    EXPECT_EQ(dynamic_cast<TapGameEvent&>(*events[1]).rewards.at(0).at(0).count, 5);

    EXPECT_EQ(Await(Api().GetGameEvents(typeid(TapGameEvent))).at(0)->id, "c");
    EXPECT_TRUE(Await(Api().GetGameEvents()).empty());
    EXPECT_THROW(Await(Api().GetGameEvents()), JsonError);
}

TEST_F(OperationsTest, AnEventRefreshGivesWhatItCanReadAndAnEmptyOneClearsTheEvents) {
    // The counter is not reset between cases, so the expected numbers are running totals: 0, 0,
    // then 1.
    int clearings = 0;
    BackendHooks::Get().ClearGameEvents.Set(nullptr, [&] { ++clearings; });
    // An unknown kind gives no record, a known kind whose `info` is a number still gives one, and
    // null gives none and also fires the clearing hook.
    const std::tuple<const char*, bool, int> cases[] = {
        {R"({"type":"quiz","info":{}})", false, 0}, {R"({"type":"tap","info":3})", true, 0}, {"null", false, 1}};
    for (const auto& [reply, hasRecord, cleared] : cases) {
        replies = {Data(reply)};
        EXPECT_EQ(Await(Api().RefreshGameEventInfo({"fair", 1}, false)) != nullptr, hasRecord) << reply;
        EXPECT_EQ(clearings, cleared) << reply;
    }
    EXPECT_THAT(Documents().back(), testing::HasSubstr(R"((data: {  id :"fair", args :{ count :1} }))"));
}

TEST_F(OperationsTest, TheRevengeListStartsWithTheRandomTargetAndAvoidsASecondFriend) {
    const auto list = Data(R"([{"globalId":"enemy"}])");
    // The attack target takes the first reply. The round with true takes the list and a new random
    // target, and the round with false takes just the last list.
    replies = {Data(R"({"isFriend":true})"), list, Data(R"({"globalId":"random"})"), list};
    Await(Api().GetZandorForAttack());
    // The order matters: the round with false makes no request for a target and relies on the one
    // remembered from the round with true.
    for (const bool changesTarget : {true, false}) {
        const auto users = Await(Api().GetRevengeUsers(changesTarget));
        ASSERT_EQ(users.size(), 2U);
        EXPECT_EQ(users[0].globalId, "random");
    }
    // Index 2 is the request for the new target, after the attack target at 0 and the list at 1.
    // The remembered target was a friend, so this request rules friends out.
    EXPECT_THAT(Documents().at(2), testing::HasSubstr("noFriends :true"));
}

TEST_F(OperationsTest, APetReplyChangesThatPetInPlace) {
    int reminders = 0;
    BackendHooks::Get().RefreshPetReminders.Set(nullptr, [&] { ++reminders; });
    replies = {Data(R"({"pets":[{"id":"mole","level":1},{"id":"ram","level":2}],"activePetId":"mole"})"),
               Data(R"({"exp":40})"), Data(R"({"id":"ram"})")};
    const auto pets = Await(Api().GetGamePetsInfo()).pets;
    Await(Api().ActivatePet("ram"));
    // `pets` was taken before ActivatePet, yet it sees the new exp, because the reply is merged
    // into the pet object that the list points to. The reply has no level, so ram keeps 2, and
    // mole is untouched.
    EXPECT_EQ(std::tie(pets[0]->exp, pets[1]->exp, pets[1]->level), std::tuple(0, 40, 2));
    EXPECT_EQ(*PetModel::SelectedPet, "ram");

    // The reply for another player's pet holds just an id, so its unlocked state and a feeding
    // time in the future have to be supplied on this side.
    const auto visited = Await(Api().GetActivePet("friend"));
    EXPECT_TRUE(visited.isUnlocked && visited.wellFedTime > Inventory::GetCurrentTime());
    EXPECT_EQ(reminders, 2);
}

TEST_F(OperationsTest, FinishedTutorialsEqualTheServersList) {
    // "C" is known only here and "B" only to the server. The result A, B shows that the list is
    // replaced, not merged.
    Inventory::Instance().finishedTutorials = {"A", "C"};
    replies = {Data(R"({"finishedTutorials":["A","B"]})"), Data("{}")};
    Await(Api().GetTutorials());
    EXPECT_THAT(Inventory::Instance().finishedTutorials, testing::ElementsAre("A", "B"));
    // ResetSandbox does not accept an empty data object, although the transfer itself succeeded.
    EXPECT_THROW(Await(Api().ResetSandbox()), JsonError);
}

TEST_F(OperationsTest, NullForTheComeBackGiftsMeansThatNoneWait) {
    replies = {Data(R"({"gifts":[{"type":"spin","count":5}],"day":2})"), Data("null")};
    for (const bool isWaiting : {true, false}) {
        Await(User::GetRewardForReturn());
        // The second pass starts with a gift waiting from the first, so the null has to clear
        // state and not just leave it alone.
        EXPECT_EQ(User::IsRewardForReturn(), isWaiting);
    }
}

TEST_F(OperationsTest, AnEmptyGiftLimitReasonIsNoReason) {
    replies = {Data(R"({"giftsLimitReason":""})"), Data(R"({"giftsLimitReason":"REACHED_LIMIT"})")};
    // The empty string becomes nullopt, so a caller can test for a reason by its presence alone.
    EXPECT_EQ(Await(Api().CollectGiftFromAllFriends(GiftType::Coins)).giftsLimitReason, std::nullopt);
    EXPECT_EQ(Await(Api().CollectGiftFromFriend("ada", GiftType::Spins)).giftsLimitReason, "REACHED_LIMIT");
    EXPECT_THAT(Documents().back(), testing::HasSubstr(R"(type :"spin", friendGlobalId :"ada")"));
}

TEST_F(OperationsTest, OneFetchServesSeveralAppliesEachByItsOwnFlags) {
    using enum InventoryFlags;
    auto& inventory = Inventory::Instance();
    std::vector<std::int64_t> shownCoins;
    BackendHooks::Get().ShowCoins.Set(nullptr, [&](std::int64_t amount) { shownCoins.push_back(amount); });
    // A marker value: the reply sends null for this field, and 77 must survive although the flag
    // for it is set below.
    inventory.LastSpinTickTs.SetValue(std::int64_t{77});
    replies = {Data(R"({"coins":900,"shields":2,"stars":4,"lastSpinTickTs":null})")};

    // The two booleans ask for the inventory and the visual apply. Here coins are to be shown but
    // not stored.
    InventoryUpdateTask update(coins, false, true);
    // Changing the flags affects the next apply, not the visual one already requested for coins.
    update.flags = shields | lastSpinTickTs;
    update.ApplyToInventory();
    Await(update.updateTask);
    EXPECT_THAT(shownCoins, testing::ElementsAre(900));
    // Coins were shown but not stored, shields were stored, and stars stay 0 because no apply
    // named them, although the reply held 4.
    EXPECT_EQ(std::tuple(inventory.Coins.Value(), inventory.Shields.Value(), inventory.Stars.Value(),
                         inventory.LastSpinTickTs.Value()),
              std::tuple(0, 2, 0, 77));
}

TEST_F(OperationsTest, AFetchThatIsAppliedLateLeavesNewerValuesAlone) {
    std::vector<std::int64_t> shownCoins;
    BackendHooks::Get().ShowCoins.Set(nullptr, [&](std::int64_t coins) { shownCoins.push_back(coins); });
    replies = {Data(R"({"coins":100,"spins":7})"), Data(R"({"coins":150})")};
    // This fetch is started first and takes the reply with 100 coins, but nothing is applied until
    // the newer one has finished.
    const InventoryUpdateTask older(InventoryFlags::coins | InventoryFlags::spins, false, false);
    Await(InventoryUpdateTask::Update(InventoryFlags::coins, true, true));

    Await(older.ApplyToInventory());
    Await(older.ApplyToVisual());
    // Age is judged field by field: coins keep the newer 150, while spins still take 7 from the
    // older fetch because no later one covered them.
    EXPECT_EQ(Inventory::Instance().Coins.Value(), 150);
    EXPECT_EQ(Inventory::Instance().Spins.Value(), 7);
    EXPECT_THAT(shownCoins, testing::ElementsAre(150));
}

TEST_F(OperationsTest, ThePlayersBuildingsAreNotDrawnOnAnotherPlayersVillage) {
    for (const bool isForeign : {true, false}) {
        // The hook holds this local by reference, so it is set anew in each pass, before the
        // update runs.
        int drawings = 0;
        BackendHooks::Get().IsForeignVillageShown.Set(nullptr, [=] { return isForeign; });
        BackendHooks::Get().ShowBuildingLevels.Set(nullptr, [&](const auto&) { ++drawings; });
        replies = {Data(R"({"buildingsLevels":[1,2]})")};
        Await(InventoryUpdateTask::Update(InventoryFlags::buildingsLevels, true, true));
        EXPECT_EQ(drawings, isForeign ? 0 : 1);
        // The levels are stored in both cases; the foreign village holds back the drawing alone.
        EXPECT_THAT(Inventory::Instance().buildingsLevels, testing::ElementsAre(1, 2));
    }
}

TEST_F(OperationsTest, APartialRecordAppliesOnlyWhatWasSent) {
    auto& inventory = Inventory::Instance();
    MergeJson(R"({"coins":5,"spins":6,"username":"Ada"})", inventory);
    // A zero that was sent counts as a value and overwrites the 5, while fields missing from the
    // record leave spins and username as they were.
    FromJson<IData>(R"({"coins":0})").ApplyToInventory();
    EXPECT_EQ(std::tuple(inventory.Coins.Value(), inventory.Spins.Value(), inventory.username),
              std::tuple(0, 6, "Ada"));
}

}  // namespace
}  // namespace Scripts
