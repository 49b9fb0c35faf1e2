#include "app/game.h"

#include "backend/loading_screen.h"
#include "core/logging/logger.h"
#include "core/state/game_state.h"
#include "core/state/user.h"
#include "ui/hud/user_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts::Game {
namespace {

Task<> Loaded() {
    if (const auto screen = *LoadingScreen::Instance) screen->Disable();
    if (User::IsFinishedMandatoryTutorial()) {
        if (const auto badge = UIManager::GetWidget<User_Widget>(UIWidget::User_Widget)) badge->SetUpUserData();
    }

    const auto popups = GetPopupsOnStart();
    OrderedExecution::AddToOrder(GetTutorialsOnStart());
    OrderedExecution::AddToOrder(popups);
    co_await OrderedExecution::StartTasks();
}

}  // namespace

Task<> GameLoaded() {
    *GameState::IsGameLoaded = true;
    (*GameState::OnGameLoaded)();
    co_await Loaded();
    // Whatever was queued after its kind's turn.
    co_await OrderedExecution::StartTasks();
}

std::vector<OrderedTask> GetPopupsOnStart() {
    std::vector<OrderedTask> popups;
    Logger::Log(fmt::format("popupsToShow on Start = {}", popups.size()));
    return popups;
}

std::vector<OrderedTask> GetTutorialsOnStart() {
    std::vector<OrderedTask> tutorials;
    Logger::Log(fmt::format("tutorsToShow onStart = {}", tutorials.size()));
    return tutorials;
}

}  // namespace Scripts::Game
