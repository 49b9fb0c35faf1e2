/*
 * Lets a script ask whether the slot machine is spinning and which symbols stand in the centre of
 * its reels; both go through RequireSlotMachine and fail where there is no machine.
 */
#include <fmt/ranges.h>

#include "slots/reels/reel.h"
#include "slots/reels/slots_manager.h"
#include "slots/reels/symbol_container.h"
#include "slots/slot_machine_widget.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/script/play.h"

namespace playtest {
namespace {

// Callers may use the result unchecked, since a missing machine ends in Fail.
engine::Ref<Scripts::SlotMachine_Widget> RequireSlotMachine(const Play& play) {
    play.session.RequireGame();
    auto machine = Scripts::SlotMachine_Widget::Find();
    if (!machine) Fail("there is no slot machine");
    return machine;
}

const Conditions kSlotConditions = {
    {"spinning",
     [](Play& play, Arguments&) {
         const bool isSpinning = RequireSlotMachine(play)->IsSpinning();
         return Verdict{isSpinning, isSpinning ? "a spin is under way" : "no spin is under way"};
     }},
};

const Readings kSlotReadings = {
    {"reels",
     [](Play& play, Arguments&) {
         std::vector<std::string> names;
         // Gives one name for each reel, in the order of `reels`.
         for (const auto& reel : RequireSlotMachine(play)->slotsManager->reels) {
             names.push_back(reel->CentreCell()->SymbolName());
         }
         return fmt::to_string(fmt::join(names, " "));
     }},
};

}  // namespace
}  // namespace playtest
