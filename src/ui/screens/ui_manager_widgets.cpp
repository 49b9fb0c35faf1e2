/*
 * Finds widgets and sections by id, and shows, hides, moves or blocks them. FindEntry and
 * FindInstanced yield null for what isn't there, and Enable, Disable and SetInteraction then do
 * nothing. The transition methods instead need the root or widget node to exist when they are
 * called.
 */
#include "ui/screens/ui_manager.h"

namespace Scripts {

const WidgetItem* UIManager::FindEntry(UIWidget id) {
    if (!hasInstance()) return nullptr;
    const auto found = Instance().Widgets.find(id);
    return found == Instance().Widgets.end() ? nullptr : found->second.get();
}

Ref<Node> UIManager::GetWidgetNode(UIWidget id) {
    const auto* entry = FindEntry(id);
    return entry ? entry->instance : nullptr;
}

// A section counts only once its root exists, so one that is listed in Roots but not yet built
// also gives null.
CompositionRoot* UIManager::FindInstanced(Section section) const {
    const auto found = Roots.find(section);
    return found != Roots.end() && found->second->Instanced() ? found->second.get() : nullptr;
}

void UIManager::Enable(Section section) {
    const auto* shown = FindInstanced(section);
    if (!shown) return;
    // The root goes active before the widgets are told, and Disable works in the reverse order, so
    // both hooks run after the root is switched on and before it is switched off.
    shown->root->SetActive(true);
    for (const auto& entry : shown->items) {
        if (entry->widget) entry->widget->OnRootEnable();
    }
}

void UIManager::Disable(Section section) {
    const auto* hidden = FindInstanced(section);
    if (!hidden) return;
    for (const auto& entry : hidden->items) {
        if (entry->widget) entry->widget->OnRootDisable();
    }
    hidden->root->SetActive(false);
}

void UIManager::Enable(UIWidget id) {
    // A widget component decides for itself how it appears, and may animate; an entry without one
    // is simply activated.
    if (const auto* entry = FindEntry(id)) entry->widget ? entry->widget->OnShow() : entry->instance->SetActive(true);
}

void UIManager::Disable(UIWidget id) {
    if (const auto* entry = FindEntry(id)) entry->widget ? entry->widget->OnHide() : entry->instance->SetActive(false);
}

void UIManager::SetInteraction(Section section, bool isAllowed) {
    if (const auto* found = FindInstanced(section)) found->canvasGroup->blocksRaycasts = isAllowed;
}

Task<> UIManager::Instantiate(Section section) {
    // A section already built keeps its root and widgets. For a section without an entry in Roots,
    // at() throws.
    if (!FindInstanced(section)) co_await Roots.at(section)->Instance(RootCanvasTransform);
    EnableInteraction(section);
}

void UIManager::Destroy(Section section) {
    DisableInteraction(section);
    if (auto* found = FindInstanced(section)) found->Dispose();
}

Tween UIManager::RootTransition(Section section, Vec2 from, Vec2 to, const TweenTransition& transition) {
    const auto root = Roots.at(section)->root;
    // Placed before the tween is made, so the slide starts at the given point and not wherever the
    // last one ended.
    root->SetAnchoredPosition(from);
    return transition.Slide(root, to);
}

Tween UIManager::WidgetTransition(UIWidget id, Vec2 from, Vec2 to, const TweenTransition& transition) {
    GetWidgetNode(id)->SetAnchoredPosition(from);
    return WidgetTransition(id, to, transition);
}

Tween UIManager::WidgetTransition(UIWidget id, Vec2 to, const TweenTransition& transition) {
    return transition.Slide(GetWidgetNode(id), to);
}

Tween UIManager::WidgetTransition(UIWidget id, Vec2 offset, float duration, Ease ease) {
    // The offset counts from the position at the time of the call: a widget at x 40 with an offset
    // of 100 slides to 140, and one caught in the middle of another slide counts from there.
    return WidgetTransition(id, GetWidgetNode(id)->AnchoredPosition() + offset, {.duration = duration, .ease = ease});
}

void UIManager::ShakeHorizontal(const TweenTransition& transition, float power, const std::vector<UIWidget>& ids) {
    for (const auto id : ids) {
        const auto shaken = GetWidgetNode(id);
        if (!shaken || !shaken->IsActiveInHierarchy()) continue;
        // Moving by differences lets shakes overlap, and returns the widget exactly to where it was.
        transition.To(shaken, 0, power, [shaken, applied = 0.0f](float shift) mutable {
            // The captured value is the shift already given. For shifts of 5 and then 3 the widget
            // moves by 5 and then by -2, which leaves it 3 from its start.
            shaken->SetAnchoredPosition(shaken->AnchoredPosition() + Vec2(shift - std::exchange(applied, shift), 0));
        });
    }
}

}  // namespace Scripts
