/*
 * Ends autospin by pressing the machine's own spin button for the player.
 */
#include "slots/check_button.h"

#include "core/logging/logger.h"
#include "engine/controls/button.h"
#include "slots/slot_machine_widget.h"

namespace Scripts {

REGISTER_CLASS(CheckButton);

void CheckButton::Start() { node->Get<Button>()->onClick.Add(this, &CheckButton::CheckOnPress); }

void CheckButton::CheckOnPress() const {
    Logger::Log("CheckButton. CheckOnPress(), name = " + node->name);
    const auto machine = SlotMachine_Widget::Find();
    // The check matters because the same call might otherwise start a spin.
    if (machine && machine->IsAutoSpin()) machine->OnSpinButtonDown();
}

}  // namespace Scripts
