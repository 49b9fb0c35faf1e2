/*
 * Slides the `from` sections away, waits for the widgets of the `to` sections to get ready, and
 * then brings those in from the opposite side. Input stays off, as ApplyRoutine left it, until the
 * slides are over.
 */
#include "ui/screens/offset_replacement.h"

#include "engine/graphics/camera.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(OffsetReplacement);

Vec2 OffsetReplacement::GetZero() const {
    // A zero of 10 and a fraction of 0.5 on a canvas 1000 wide give 510.
    return zero + screenSpaceZero * UIManager::Instance().RootCanvasTransform->Size();
}

Vec2 OffsetReplacement::GetOffset() const {
    return offset + screenSpaceOffset * UIManager::Instance().RootCanvasTransform->Size();
}

Vec3 OffsetReplacement::GetCameraShift() const {
    const auto camera = Camera::Main()->node;
    const Vec2 slide = GetOffset();
    // The camera moves against the slide, so the scene appears to go along with the sections: at
    // 0.01, a slide of -1000 moves it 10 units to its right.
    return -camMovement * (slide.x * camera->Right() + slide.y * camera->Up());
}

Task<> OffsetReplacement::Process() {
    const Vec2 rest = GetZero();
    const Vec2 slide = GetOffset();

    for (const auto id : disable) manager->Disable(id);
    for (const auto& section : from) {
        if (section.doMove) manager->RootTransition(section.item, rest, rest + slide, transition);
    }
    // The outgoing slides are already running during this wait.
    co_await WhenAll(GetBeginBehaviourAwaiters());

    for (const auto& section : to) {
        if (section.doVisual) manager->Enable(section.item);
        // Starts one slide behind: with a rest of 0 and a slide of -1000 it comes from 1000.
        if (section.doMove) manager->RootTransition(section.item, rest - slide, rest, transition);
    }
    if (camMovement > 0) {
        const auto camera = Camera::Main()->node;
        transition.Move(camera, camera->Position() + GetCameraShift());
    }
    // A tween of the same length ends in the very frame of the slides, whatever the frame rate does.
    co_await transition.To(manager, 0, 1, [](float) {});

    for (const auto& section : from) {
        if (!section.doVisual) continue;
        manager->Disable(section.item);
        // It may come back by an edge that shows it in place.
        manager->Roots.at(section.item)->root->SetAnchoredPosition(rest);
    }
    for (const auto& section : to) manager->EnableInteraction(section.item);
    for (const auto id : enable) manager->Enable(id);
}

std::vector<Task<>> OffsetReplacement::GetBeginBehaviourAwaiters() {
    std::vector<Task<>> tasks;
    for (const auto& section : to) CollectBeginBehaviourTasks(tasks, section.item);
    return tasks;
}

}  // namespace Scripts
