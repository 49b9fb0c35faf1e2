/*
 * Loads a widget's template under a key taken from its section's node, keeps an inactive instance
 * below that node, and unloads by the same key.
 */
#include "ui/widgets/widget_item.h"

#include "core/assets/asset_manager.h"
#include "core/logging/logger.h"

namespace Scripts {

REGISTER_CLASS(WidgetItem);

Task<> WidgetItem::Preload() {
    return AssetManager::Instance().LoadAssetTask<Node>(reference, root.Target(), [item = Ref(this)] {
        if (item) item->OnLoadFailedCallback();
    });
}

Task<> WidgetItem::Instantiate(Ref<Node> sectionRoot) {
    root = std::move(sectionRoot);
    const auto source = co_await AssetManager::Instance().LoadAssetTask<Node>(reference, root.Target());
    instance = engine::Instantiate(source, root);
    // Has to come before UIAwake, whose OnAwake expects an inactive instance. A template without a
    // Widget is still instantiated.
    instance->SetActive(false);
    widget = instance->Get<Widget>();
    if (widget) widget->UIAwake();
}

void WidgetItem::Dispose() { AssetManager::Instance().Unload(root.Target()); }

void WidgetItem::OnLoadFailedCallback() const {
    Logger::LogError(fmt::format("OnLoadFailedCallback: name: {}, type: {}", name, EnumName(type)));
}

}  // namespace Scripts
