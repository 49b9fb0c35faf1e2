#pragma once

#include "backend/records/combat.h"
#include "core/records/players.h"
#include "slots/slot_machine_widget.h"

namespace Scripts {

/// The server's reply to a spin, and what was set going on its arrival to be ready when the reels have stopped.
struct SlotMachine_Widget::Spin {
    SpinPayload reply;
    Task<> tapEvent;
    Task<PublicInventory> attackTarget;
    Task<RaidPayload> raid;
};

}  // namespace Scripts
