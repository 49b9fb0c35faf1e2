/*
 * Checks when a token event may run, by giving a fresh behaviour one record at a time against a
 * table of tiers held in the shared game parameters.
 */
#include "backend/records/events.h"
#include "core/state/game_params.h"
#include "slots/events/tokens/token_event_behaviour.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

using TokenEventTest = PhoneTest;

TEST_F(TokenEventTest, ARunStartsWhenItsEventHasAtLeastAsManyTiersAsItsCurrentTier) {
    // With three tiers, a current tier of 3 still runs and 4 does not.
    GameParams::Instance().GAME_EVENTS_PARAMS["harvest"].TIERS.resize(3);
    const std::tuple<std::string, int, bool> cases[] = {
        {"harvest", -1, true}, {"harvest", 1, true},  {"harvest", 2, true},
        {"harvest", 3, true},  {"harvest", 4, false}, {"unknown", -1, false},
    };
    for (const auto& [id, currentTier, runs] : cases) {
        const auto run = std::make_shared<TokenEventBehaviour>();
        auto record = std::make_shared<TokenGameEvent>();
        record->id = id;
        record->currentTier = currentTier;
        EXPECT_EQ(run->GetRunCondition(record), runs) << id << " " << currentTier;
        // The behaviour keeps the record even when it refuses to run.
        EXPECT_EQ(run->EventData(), record);
    }

    // The id matches a known event, so the refusal comes from the record's type alone.
    auto balloons = std::make_shared<TapGameEvent>();
    balloons->id = "harvest";
    EXPECT_FALSE(std::make_shared<TokenEventBehaviour>()->GetRunCondition(balloons));
}

}  // namespace
}  // namespace Scripts
