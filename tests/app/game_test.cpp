#include "app/game.h"

#include "core/hooks.h"
#include "core/order/run_types_order.h"
#include "core/state/game_state.h"
#include "core/state/inventory_and_parameters.h"
#include "tests/support/phone_test.h"
#include "village/building_manager.h"

namespace Scripts {
namespace {

using GameTest = PhoneTest;

TEST_F(GameTest, AnAscensionQueuesTheRatingPromptOnceHoweverOftenThePlayerHasLoggedIn) {
    // With no kind to run, what is queued is only logged.
    CoreHooks::Get().GetRunOrder.Set(nullptr, [] { return std::make_shared<RunTypesOrder>(); });
    GameParams::Instance().RATE_US_LOCATIONS = {2};
    for (int login = 0; login < 3; ++login) {
        InventoryAndParameters::Instance().RecreateInventory();
        Await(Game::GameLoaded());
    }
    EXPECT_TRUE(*GameState::IsGameLoaded);

    Inventory::Instance().finishedTutorials = {"MANDATORY_TUTORIAL"};
    for (const auto& [location, prompts] : {std::pair{1, 0}, {2, 1}}) {
        Inventory::Instance().Location.SetValue(location);
        (*BuildingManager::OnVillageSequenceCompleted)();
        EXPECT_THAT(TakeLogged(LogType::Log),
                    testing::Contains(testing::HasSubstr("type = RateUsPopup")).Times(prompts));
    }
}

}  // namespace
}  // namespace Scripts
