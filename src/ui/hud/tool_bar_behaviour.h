#pragma once

#include "backend/records/tool_bar_data.h"
#include "ui/hud/tool_bar_item.h"

namespace Scripts {

/// Something that has a button on the side toolbar while it runs: a timed event or an offer.
class ToolBarBehaviour : public DataAsset {
public:
    /// Without a template there is no button.
    Ref<ToolBarItem> ItemSource;
    FIELDS(ItemSource)

    /// The button last bound to it, which may have gone to another behaviour since.
    const Ref<ToolBarItem>& Item() const { return item; }

    void SetItem(Ref<ToolBarItem> button) {
        item = std::move(button);
        OnInitItem();
    }

    /// The server's record.
    virtual std::shared_ptr<IToolBarData> Data() const = 0;
    virtual void SetData(std::shared_ptr<IToolBarData> data) = 0;

    /// Whether a new button starts with its dot.
    virtual bool NeedShowNotification() = 0;
    virtual void OnItemClick() = 0;

protected:
    virtual void OnInitItem() {}

    Ref<ToolBarItem> item;
};

}  // namespace Scripts
