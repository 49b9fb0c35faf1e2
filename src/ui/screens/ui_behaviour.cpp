/*
 * Frames a transition: input goes off, the sound plays, Process does the work, and the camera is
 * placed last.
 */
#include "ui/screens/ui_behaviour.h"

#include "ui/screens/ui_manager.h"

namespace Scripts {

Task<> UIBehaviour::ApplyRoutine() {
    manager = UIManager::Instance();
    for (const auto& [section, root] : manager->Roots) manager->DisableInteraction(section);
    if (playSound) PlaySound();
    co_await Process();
    // Comes after Process, so the stored position has the last word over a camera slide.
    if (cameraMove == CameraMove::SlotMachine) manager->CameraToSlotmachine();
    if (cameraMove == CameraMove::Village) manager->CameraToVillage();
}

void UIBehaviour::Apply() {
    if (UIManager::hasInstance()) ApplyRoutine();
}

void UIBehaviour::CollectBeginBehaviourTasks(std::vector<Task<>>& list, CompositionRoot::Items section) {
    for (const auto& entry : manager->Roots.at(section)->items) {
        // Each call is started without waiting for the one before, so the widgets prepare side by
        // side.
        if (entry->widget) list.push_back(BeginBehaviour(entry->widget));
    }
}

Task<> UIBehaviour::BeginBehaviour(Ref<Widget> widget) {
    try {
        co_await widget->OnBeginBehaviour(this);
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Scripts
