/*
 * Builds and tears down a section's root node together with its widget entries. Instance calls
 * CreateRoot first, as the entries are given the root as their parent, then starts them all and
 * waits for the whole set. Dispose lets the entries go before the root, and emptying the member
 * makes a second call do nothing.
 */
#include "ui/widgets/composition_root.h"

#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(CompositionRoot);
REGISTER_CLASS(TableSections);

Task<> CompositionRoot::Preload() {
    std::vector<Task<>> loads;
    for (const auto& entry : items) loads.push_back(entry->Preload());
    return WhenAll(loads);
}

void CompositionRoot::CreateRoot(const Ref<Node>& parent) {
    if (!root) root = Node::Create(fmt::format("[Root] {}", EnumName(item)));
    canvasGroup = root->GetOrAdd<CanvasGroup>();
    root->SetParent(parent);
    // Anchors at the parent's corners with a size difference of zero make the root exactly as
    // large as its parent.
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    root->SetLocalPosition(Vec3(0));
    root->SetLocalEuler(Vec3(0));
    root->SetLocalScale(1);
    if (applyXUIFixer) UIManager::Instance().XUIFixer->Add(root);

    for (const auto& entry : items) {
        const auto id = ParseEnum<UIWidget>(entry->name);
        if (!id) throw std::invalid_argument(fmt::format("'{}' is not the name of a widget", entry->name));
        entry->type = *id;
    }
}

Task<> CompositionRoot::Instance(Ref<Node> parent) {
    CreateRoot(parent);
    std::vector<Task<>> instantiations;
    for (const auto& entry : items) instantiations.push_back(entry->Instantiate(root));
    co_await WhenAll(instantiations);
}

void CompositionRoot::Dispose() {
    if (!Instanced()) return;
    for (const auto& entry : items) entry->Dispose();
    Destroy(std::exchange(root, nullptr));
}

void CompositionRoot::OnLoaded() {
    // Taken by reference, so that the clone replaces the shared entry in the list.
    for (auto& entry : items) entry = Clone(entry);
}

}  // namespace Scripts
