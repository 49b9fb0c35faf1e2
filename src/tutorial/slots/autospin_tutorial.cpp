/*
 * Started by a spin event, shows one popup while it turns autospin on, then reports the lesson as
 * finished.
 */
#include "tutorial/slots/autospin_tutorial.h"

#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "slots/slot_machine_widget.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"

namespace Scripts {

REGISTER_CLASS(AutospinTutorial);

void AutospinTutorial::OnSpin(const std::string& /*rewardType*/) {
    if (IsValid()) RunTutorial();
}

Task<> AutospinTutorial::Process() {
    Logger::Log("AutospinTutorial Start");
    Report("FTUE_auto_spin", 7);
    const auto machine = SlotMachine_Widget::Find();
    // The key stays unfinished until the request at the end, so IsValid would still hold at the
    // next spin and start the lesson a second time.
    machine->onSpinEvent.RemoveAll(this);

    auto swipeLock = LockSwipe();
    const auto instance = Open(UIManager::Instance().RootCanvasTransform);
    machine->holdForAutospin->node->SetActive(true);
    machine->canAutospin = true;
    co_await ClickOfFirstButton(instance);
    co_await Close(instance);
    swipeLock.Release();

    co_await RequestManager::Instance().FinishTutorial(key);
    Logger::Log("AutospinTutorial End");
}

}  // namespace Scripts
