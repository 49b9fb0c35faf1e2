/*
 * Sends calls through RequestManager against queued failures and checks who deals with them: the
 * player, who is asked to retry, or the caller, who gets the error back. `questions` counts the
 * prompts and `relogins` the fresh logins, while `Documents` and `Operations` show what was really
 * sent. A retry takes the next queued reply, so a failure that leads to a prompt needs another
 * reply behind it. The table of call forms puts typed calls, JSON calls and calls by field flags
 * through the same faults, so that they stay alike.
 */
#include "backend/graphql/pay_load.h"
#include "backend/inventory/inventory_flags.h"
#include "backend/login/auth_data.h"
#include "backend/records/combat.h"
#include "backend/records/events.h"
#include "backend/records/village.h"
#include "core/state/inventory.h"
#include "tests/backend/backend_test.h"

namespace Scripts {
namespace {

using PipelineTest = BackendTest;
using testing::ElementsAre;
using testing::HasSubstr;

RequestManager& Server() { return RequestManager::Instance(); }

/// One form of call, and what its caller sees.
struct CallForm {
    std::string_view name;
    /// What the caller gets when the reply `answer` has come.
    std::string answer;
    // The part of `answer` that `call` picks out, as text, so that forms with different result
    // types can be compared in one loop.
    std::string result;
    /// What the caller gets after a failed transfer or an unreadable reply; none when the player is asked instead.
    std::optional<std::string> afterFailure;
    // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
    // manager through Server().
    Task<std::string> (*call)();
};

const CallForm kCallForms[] = {
    {"typed", R"({"stars":7})", "7", std::nullopt,
     []() -> Task<std::string> { co_return std::to_string((co_await Server().GetVillage("x")).stars.value_or(-1)); }},
    {"JSON tree", R"([{"id":"fair","type":"tap","info":{}}])", "fair", std::nullopt,
     []() -> Task<std::string> { co_return (co_await Server().GetGameEvents()).at(0)->id; }},
    {"by field flags", R"({"coins":5})", "5", std::nullopt,
     []() -> Task<std::string> {
         co_return std::to_string((co_await Server().GetInventoryData(InventoryFlags::coins))->Coins.Value());
     }},
    {"typed, expecting errors", R"({"coins":5})", "5", "refused",
     []() -> Task<std::string> {
         // Build hands a failure back inside its reply, so the error has to be checked before
         // `result` is used.
         const auto reply = co_await Server().Build(1);
         co_return reply.AnyError() ? "refused" : std::to_string(reply.result.coins);
     }},
    {"JSON tree, expecting errors", R"({"id":"fair","type":"tap","info":{}})", "fair", "ended",
     []() -> Task<std::string> {
         // This form reports a failure by throwing, and the catch turns that into text the table
         // can compare.
         try {
             co_return (co_await Server().RefreshGameEventInfo({"fair", 1}, true))->id;
         } catch (const std::runtime_error&) {
             co_return "ended";
         }
     }},
};

TEST_F(PipelineTest, EveryFailureAsksOnceAndTheRetrySendsTheCallsOwnDocument) {
    // The body is readable and holds data, so the status of 500 alone has to make this reply a
    // failure.
    auto redirected = Data("{}");
    redirected.status = 500;
    replies = {Offline(), Data("{}"), Body(""), Body("<html>"), redirected, Refusal("BUSY"), Data(R"({"stars":7})")};
    // Both calls start before either is awaited. The first meets the failed transfer, the second
    // is served by `{}`, and the first then goes through the empty body, the page, the 500 and
    // BUSY before it gets 7 stars: five failures, five questions.
    const auto first = Api().GetVillage("first");
    Api().GetVillage("second");
    EXPECT_EQ(Await(first).stars, 7);
    EXPECT_EQ(questions, 5);
    // The last document sent is the first call's retry. It must equal that call's own document,
    // although the second call sent another in between.
    EXPECT_EQ(Documents().back(), Documents().front());
}

TEST_F(PipelineTest, DecliningLogsInAgainAndEndsTheCall) {
    retries = false;
    replies = {Offline()};
    EXPECT_THROW(Await(Api().FinishTutorial("BET")), Cancelled);
    EXPECT_EQ(relogins, 1);
    // The tutorial is not marked as finished when its call was cancelled.
    EXPECT_THAT(Inventory::Instance().finishedTutorials, testing::IsEmpty());
}

TEST_F(PipelineTest, AReplyWithoutDataOrErrorsAlwaysAsksAndOnlyCallsThatExpectErrorsGetOtherFailuresBack) {
    // The flag marks replies that hold neither data nor errors. A null `data` with an empty error
    // list counts the same as `{}`.
    const std::pair<platform::HttpResponse, bool> faults[] = {
        {Body("{}"), true}, {Body(R"({"data":null,"errors":[]})"), true}, {Body("<html>"), false}, {Offline(), false}};
    for (const auto& form : kCallForms) {
        for (const auto& [fault, isEmpty] : faults) {
            // The counter runs on over all forms and faults, so each case looks at the difference.
            const auto asksAtFirst = questions;
            replies = {fault, Data(form.answer)};
            // An empty reply asks in every form. Another fault asks only where the form has no
            // result for a failure.
            const auto asks = isEmpty || !form.afterFailure;
            EXPECT_EQ(Await(form.call()), asks ? form.result : *form.afterFailure) << form.name << ": " << fault.body;
            EXPECT_EQ(questions - asksAtFirst, asks ? 1 : 0) << form.name << ": " << fault.body;
            // When the failure went straight to the caller, the good answer is still queued and
            // would otherwise serve the next case.
            replies.clear();
        }
    }
}

TEST_F(PipelineTest, ACallThatExpectsErrorsGetsThemUntilAReplyIsEmpty) {
    for (const auto& failure : {Refusal("NOT_ENOUGH_COINS"), Offline(), Body("{")}) {
        replies = {failure};
        EXPECT_TRUE(Await(Api().Build(1)).AnyError());
    }
    EXPECT_EQ(questions, 0);

    for (const auto& empty : {Body(""), Body("{}")}) {
        questions = 0;
        // The empty reply asks once, and from then on the call no longer hands errors back: the
        // refusal that follows asks a second time, and the third reply gives 5 coins.
        replies = {empty, Refusal("NOT_ENOUGH_COINS"), Data(R"({"coins":5})")};
        EXPECT_EQ(Await(Api().Build(1)).result.coins, 5) << empty.body;
        EXPECT_EQ(questions, 2) << empty.body;
    }
}

TEST_F(PipelineTest, OnlyAFirstErrorEntryWithACodeFailsAReply) {
    // The first entry has no `error` code and the code in the second is not considered, so the
    // data is used.
    replies = {Body(R"({"data":{"root":{"stars":3}},"errors":[{"message":"slow"},{"error":"LATE"}]})")};
    EXPECT_EQ(Await(Api().GetVillage("x")).stars, 3);
}

TEST_F(PipelineTest, ADeadTokenDeletesTheRecordUnlessErrorsAreExpected) {
    // The record has to exist first, or the checks for its key would prove nothing.
    RequestManager::authData->Save();
    replies = {Refusal("INVALID_AUTH_TOKEN_FAMILY")};
    Await(Api().Repair(0));
    EXPECT_TRUE(AuthData::HasKey());

    replies = {Refusal("INVALID_AUTH_TOKEN_FAMILY"), Data("{}")};
    Await(Api().GetVillage("x"));
    // Updating the game info after the deletion must not write the record back.
    RequestManager::authData->UpdateGameInfo();
    EXPECT_FALSE(AuthData::HasKey());
}

TEST_F(PipelineTest, ARaidReloadsAVanishedTargetAndRetriesAnyOtherFailure) {
    // The transfer failure and BUSY ask one question each. The vanished target asks none: a new
    // one is loaded and the raid is sent again, which makes five requests and two questions.
    replies = {Offline(), Refusal("BUSY"), Refusal("ZANDOR_NOT_FOUND"), Data(R"({"globalId":"next","location":0})"),
               Data(R"({"possibleReward":9})")};
    EXPECT_EQ(Await(Api().Raid()).possibleReward, 9);
    EXPECT_THAT(Operations(), ElementsAre("DoRaid", "DoRaid", "DoRaid", "NextZandorForRaid", "DoRaid"));
    EXPECT_EQ(questions, 2);
}

TEST_F(PipelineTest, APurchaseIsRetriedUntilTheServerAnswersAndItsReceiptIsNeverLogged) {
    // The first four failures are asked about, even the dead token, and only INVALID_RECEIPT
    // reaches the caller. The third body repeats the receipt, so logging an unreadable reply would
    // show up in the check of the log below.
    replies = {Offline(), Body(""), Body("secret-receipt"), Refusal("INVALID_AUTH_TOKEN_FAMILY"),
               Refusal("INVALID_RECEIPT")};
    EXPECT_EQ(Await(Api().ShopPurchase("secret-receipt", "coins_1", true)).AnyError(), "INVALID_RECEIPT");
    EXPECT_EQ(questions, 4);

    // The last argument decides whether the reply reaches the inventory. The pass with false comes
    // first, while coins are still 0.
    for (const bool applies : {false, true}) {
        replies = {Data(R"({"coins":500})")};
        Await(Api().ShopPurchase("secret-receipt", "coins_1", applies));
        EXPECT_EQ(Inventory::Instance().Coins.Value(), applies ? 500 : 0);
    }
    EXPECT_THAT(Documents().back(), HasSubstr("secret-receipt"));
    EXPECT_THAT(WholeLog(), testing::AllOf(HasSubstr("--=> ShopPurchase"), Not(HasSubstr("secret"))));
}

TEST_F(PipelineTest, APictureIsDownloadedOnceButAFailureIsNotRemembered) {
    // A failed transfer and a body that is no picture are both requested again. The third download
    // succeeds and also serves the fourth call, hence three requests for four loads.
    replies = {Offline(), Body("no picture"), Body(Bitmap(4, 4).EncodeJpeg(50))};
    for (const bool loads : {false, false, true, true}) {
        EXPECT_EQ(static_cast<bool>(Await(Api().LoadImage("https://game.test/a.jpg"))), loads);
    }
    EXPECT_EQ(phone.http->requests.size(), 3U);
}

}  // namespace
}  // namespace Scripts
