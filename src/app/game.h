#pragma once

#include "core/order/ordered_execution.h"

/// The last step of logging in: it uncovers the game and queues what the player should see first.
/// The flag and the event that go with it are in GameState.
namespace Scripts::Game {

/// Once per login, when the scene, the village and the interface are ready.
Task<> GameLoaded();

/// The start-up popups whose conditions hold, made but not shown.
std::vector<OrderedTask> GetPopupsOnStart();
std::vector<OrderedTask> GetTutorialsOnStart();

}  // namespace Scripts::Game
