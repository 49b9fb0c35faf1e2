#pragma once

#include "engine/controls/scroll_view.h"
#include "ui/toolkit.h"

namespace Scripts {

struct Tab {
    Ref<Node> page;
    /// The button that selects the page. The selected look belongs to the page and covers it.
    Ref<Button> inactiveTabButton;
    /// Optional.
    Ref<ScrollView> scrollRect;
    FIELDS(page, inactiveTabButton, scrollRect)
};

/// Shows one page at a time, scrolled to its top.
class TabsSystem : public Component {
public:
    std::vector<Tab> tabs;
    FIELDS(tabs)

    /// Fills `tabs` from the children's names: "XPage" goes with the button "XTab" inside a child whose name contains
    /// "Inactive". It runs by itself when no tabs are authored.
    void Init();

    void OnTabClick(int tabIdx);

protected:
    void Start() override;

private:
    std::map<std::string, Ref<Button>> FindTabButtons() const;
    Task<> LockScroll(Ref<ScrollView> scrollRect);
};

}  // namespace Scripts
