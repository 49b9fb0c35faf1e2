#pragma once

#include "ui/hud/tool_bar_behaviour.h"
#include "ui/widgets/widget.h"

namespace Scripts {

/// The stacks of event and offer buttons at the two edges of the screen.
class ToolBarItems_Widget : public Widget {
public:
    Ref<Node> leftEventsGroup;
    Ref<Node> rightEventsGroup;
    TweenTransition leftShowTransition;
    TweenTransition rightShowTransition;
    TweenTransition hideAllTransition;
    TweenTransition pushUpEventTransition;
    TweenTransition pushDownEventTransition;
    TweenTransition pushOutEventTransition;
    TweenTransition downscaleEventTransition;
    FIELDS(leftEventsGroup, rightEventsGroup, leftShowTransition, rightShowTransition, hideAllTransition,
           pushUpEventTransition, pushDownEventTransition, pushOutEventTransition, downscaleEventTransition)

    /// Adds a button at the bottom of a stack, and finishes when it has slid in. It is known by its behaviour.
    Task<> AddButton(ToolBarItemSide side, const std::string& eventID, const Ref<ToolBarBehaviour>& behaviour);
    /// Removes the first button of the behaviour's class; offers are also told apart by their id.
    Task<> RemoveButton(ToolBarItemSide side, Ref<ToolBarBehaviour> behaviour);
    /// Opens a gap of one slot at that index.
    Task<> ShiftDown(int fromIndex, ToolBarItemSide side) const;

    void OnAwake() override;
    void OnShow() override;
    /// The widget stays active, with its stacks off the screen.
    void OnHide() override { HideAll(); }

    void ShowAll();
    void HideAll();
    void ShowLeft() { SlideGroup(leftEventsGroup, leftStartX, leftShowTransition); }
    void ShowRight() { SlideGroup(rightEventsGroup, rightStartX, rightShowTransition); }
    void HideLeft() { SlideGroup(leftEventsGroup, leftEndX, hideAllTransition); }
    void HideRight() { SlideGroup(rightEventsGroup, rightEndX, hideAllTransition); }

private:
    static void SlideGroup(const Ref<Node>& group, float x, const TweenTransition& transition);

    const Ref<Node>& Group(ToolBarItemSide side) const;
    /// From the top, without those that are leaving.
    std::vector<Ref<ToolBarItem>> Buttons(ToolBarItemSide side) const;
    /// Moves every button to the slot of its index.
    Task<> ShiftUp(ToolBarItemSide side) const;

    float leftStartX = 0;
    float leftEndX = 0;
    float rightStartX = 0;
    float rightEndX = 0;
};

}  // namespace Scripts
