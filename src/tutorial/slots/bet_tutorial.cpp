/*
 * Shows the bet popup in one particular village and reveals the bet controls behind it. The lesson
 * first waits for the player to be free, then locks swiping, opens the popup and holds until its
 * button is clicked. Only after the popup has gone is the finish reported.
 */
#include "tutorial/slots/bet_tutorial.h"

#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "slots/slot_machine_widget.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"

namespace Scripts {

REGISTER_CLASS(BetTutorial);

bool BetTutorial::IsValid() {
    const int location = Inventory::Instance().Location;
    Logger::Log(
        fmt::format("BetTutorial. IsValid(). isCurrentFinished = {}, User.IsFinishedMandatoryTutorial = {},"
                    "Inventory.Instance.Location = {}, targetLocation = {}",
                    IsFinished(key), IsFinished(mandatoryTutorialKey), location, targetLocation));
    // The location has to match exactly: with a target of 2, a player in village 1 or 3 does not
    // get the lesson.
    return IsFinished(mandatoryTutorialKey) && !IsFinished(key) && location == targetLocation;
}

Task<> BetTutorial::Process() {
    Logger::Log("BetTutorial. Process() Start");
    Log::Info("BET: Begin!");
    // Comes before the report and the lock, so neither happens while a spin or another popup is
    // still on.
    co_await UntilPlayerIsFree();
    Report("FTUE_bet", 8);

    auto swipeLock = LockSwipe();
    const auto canvas = UIManager::Instance().PopupCanvas()->node;
    Logger::Log(fmt::format("BetTutorial. Process() popup = {}, manager.PopupCanvas.transform = {}", popup->name,
                            canvas->name));
    Log::Info("BET: 3");
    const auto instance = Open(canvas);
    Log::Info("BET: 4");
    const auto machine = SlotMachine_Widget::Find();
    machine->betMultButton->node->SetActive(true);
    machine->backBet->node->SetActive(true);
    co_await ClickOfFirstButton(instance);
    Log::Info("BET: 5");
    co_await Close(instance);
    swipeLock.Release();

    co_await RequestManager::Instance().FinishTutorial(key);
    Logger::Log("End of bet tutorial");
    Log::Error("BET: finished");
}

}  // namespace Scripts
