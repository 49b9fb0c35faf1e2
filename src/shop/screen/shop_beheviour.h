#pragma once

#include "ui/screens/ui_behaviour.h"
#include "ui/widgets/ui_widget.h"

namespace Scripts {

/// The way into the shop, or out of it: the other screen stays where it is while the shop slides over it.
class ShopBeheviour : public UIBehaviour {
public:
    /// Out of the shop.
    bool reverce = false;
    std::vector<Item> from;
    std::vector<Item> to;
    /// Hidden at the start, and shown at the end.
    std::vector<UIWidget> disable;
    std::vector<UIWidget> enable;
    FIELDS_AFTER(UIBehaviour, reverce, from, to, disable, enable)

protected:
    Task<> Process() override;

private:
    std::vector<Task<>> GetBeginBehaviourAwaiters();
};

}  // namespace Scripts
