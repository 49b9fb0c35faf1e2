/*
 * Pairs page nodes with tab buttons and switches between the pages. Start builds the pairs from
 * node names unless some are authored, then wires each button so that a click activates its page,
 * deactivates the others and holds the page's scroll view in place for a number of frames.
 */
#include "ui/controls/tabs_system.h"

#include <boost/algorithm/string/erase.hpp>

namespace Scripts {

namespace {
/// Long enough for a page to fill and lay out its rows.
constexpr int kScrollLockFrames = 30;

std::vector<Ref<Node>> ChildrenCalled(const Node& parent, std::string_view word) {
    auto children = parent.Children();
    // The word may stand anywhere in the name, but its case must match.
    std::erase_if(children, [word](const Ref<Node>& child) { return child->name.find(word) == std::string::npos; });
    return children;
}
}  // namespace

REGISTER_CLASS(TabsSystem);

void TabsSystem::Start() {
    if (tabs.empty()) Init();
    for (int index = 0; index < std::ssize(tabs); ++index) {
        tabs[index].inactiveTabButton->onClick.Add(this, [this, index] {
            OnTabClick(index);
            LockScroll(tabs[index].scrollRect);
        });
    }
}

void TabsSystem::OnTabClick(int tabIdx) {
    for (int index = 0; index < std::ssize(tabs); ++index) tabs[index].page->SetActive(index == tabIdx);
}

Task<> TabsSystem::LockScroll(Ref<ScrollView> scrollRect) {
    // A tab without a scroll view ends the loop at once.
    for (int frame = 0; scrollRect && frame < kScrollLockFrames; ++frame) {
        scrollRect->content->SetAnchoredPosition({0, 0});
        scrollRect->SetNormalizedPosition({0, 1});
        // Leftover momentum would otherwise carry the content away from the top again.
        scrollRect->StopMovement();
        co_await NextFrame();
    }
}

void TabsSystem::Init() {
    const auto buttons = FindTabButtons();
    tabs.clear();
    for (const auto& page : ChildrenCalled(*node, "Page")) {
        // "ShopPage" becomes "Shop", the key under which the button of "ShopTab" is stored. A page
        // without a button throws, while a button without a page is simply left out.
        const auto button = buttons.find(boost::erase_all_copy(page->name, "Page"));
        if (button == buttons.end()) throw std::logic_error(page->Path() + " has no tab");
        tabs.push_back({page, button->second, page->GetInChildren<ScrollView>(true)});
    }
}

std::map<std::string, Ref<Button>> TabsSystem::FindTabButtons() const {
    std::map<std::string, Ref<Button>> buttons;
    for (const auto& row : ChildrenCalled(*node, "Inactive")) {
        for (const auto& tab : ChildrenCalled(*row, "Tab")) {
            if (!buttons.emplace(boost::erase_all_copy(tab->name, "Tab"), tab->Get<Button>()).second) {
                throw std::logic_error("There are two tabs like " + tab->Path());
            }
        }
    }
    return buttons;
}

}  // namespace Scripts
