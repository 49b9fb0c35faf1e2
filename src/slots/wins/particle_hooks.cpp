/*
 * Passes on the end of the particle system on the component's own node: one class tells the shield
 * widget and returns the node to the pool, the other clears the slot machine's particle flag.
 */
#include "slots/wins/particle_hooks.h"

#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "engine/particles/particle_system.h"
#include "slots/slot_machine_widget.h"
#include "slots/wins/shield_win_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(EnergyParticlesUI);
REGISTER_CLASS(ShieldParticleUI);

void ShieldParticleUI::Awake() {
    node->Get<ParticleSystem>()->onStopped.Add(this, &ShieldParticleUI::OnParticleSystemStopped);
}

void ShieldParticleUI::OnParticleSystemStopped() {
    Logger::Log("OnParticleSystemStopped");
    // Without the widget the report is skipped, but the node still goes back to the pool.
    if (const auto win = UIManager::GetWidget<ShieldWin_Widget>(UIWidget::ShieldWin_Widget)) win->OnShieldFXFinished();
    DynamicPool::Instance().Return(node);
}

void EnergyParticlesUI::Awake() {
    node->Get<ParticleSystem>()->onStopped.Add(this, [] {
        if (const auto machine = SlotMachine_Widget::Find()) machine->SetWinParticlesStatus(false);
    });
}

}  // namespace Scripts
