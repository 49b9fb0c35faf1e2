#pragma once

#include "engine/assets/asset_reference.h"
#include "ui/widgets/ui_widget.h"
#include "ui/widgets/widget.h"

namespace Scripts {

/// A section's entry for one widget. Its `name` is that of a UIWidget.
class WidgetItem : public DataAsset {
public:
    AssetReference reference;
    FIELDS(name, reference)

    UIWidget type{};
    /// The section's node.
    Ref<Node> root;
    Ref<Node> instance;
    /// Empty when the template has no Widget.
    Ref<Widget> widget;

    Task<> Preload();
    /// Leaves the instance inactive.
    Task<> Instantiate(Ref<Node> sectionRoot);
    void Dispose();

private:
    void OnLoadFailedCallback() const;
};

}  // namespace Scripts
