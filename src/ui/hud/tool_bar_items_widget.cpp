/*
 * Stacks buttons in slots at the two screen edges and slides each stack in and out as a whole. A
 * button's slot is not stored: it follows from its index among the buttons of its group that are
 * not leaving. AddButton fills the slot after the last one, while RemoveButton shrinks a button
 * and then has ShiftUp close the gap. OnAwake must run before any show or hide, because it
 * measures the x positions that they slide to.
 */
#include "ui/hud/tool_bar_items_widget.h"

#include "backend/records/offers.h"
#include "core/pool/dynamic_pool.h"

namespace Scripts {

namespace {
constexpr float kCellHeight = 165;
constexpr float kCellDistanceY = 18;
constexpr float kShiftDeltaRate = 1.26f;

float ToolBarSlotY(std::size_t index) {
    // Half a cell comes first, then a step of 183 for each slot: index 0 gives -82.5, index 1
    // gives -265.5.
    return -(kCellHeight / 2 + static_cast<float>(index) * (kCellHeight + kCellDistanceY));
}

// This is 2.26 widths, so a node 100 wide travels 226.
float OffScreenDistance(const Node& node) { return node.Size().x * (1 + kShiftDeltaRate); }

bool StandsFor(const ToolBarBehaviour& bound, const ToolBarBehaviour& wanted) {
    if (typeid(bound) != typeid(wanted)) return false;
    const auto offer = std::dynamic_pointer_cast<SpecialOfferPayload>(bound.Data());
    // Data that is not an offer makes the cast null, and then the matching class alone decides.
    return !offer || offer->id == wanted.Data()->GetIdentifier();
}
}  // namespace

REGISTER_CLASS(ToolBarItems_Widget);

void ToolBarItems_Widget::OnAwake() {
    leftStartX = leftEventsGroup->AnchoredPosition().x;
    leftEndX = leftStartX - OffScreenDistance(*leftEventsGroup);
    rightStartX = rightEventsGroup->AnchoredPosition().x;
    rightEndX = rightStartX + OffScreenDistance(*rightEventsGroup);
}

Task<> ToolBarItems_Widget::AddButton(ToolBarItemSide side, const std::string& /*eventID*/,
                                      const Ref<ToolBarBehaviour>& behaviour) {
    if (!behaviour->ItemSource) return {};
    // Counted before the new button joins the group, so it is the index of the first free slot:
    // with two buttons it is 2, for a y of -448.5.
    const auto index = Buttons(side).size();
    const auto item = DynamicPool::Instance().Get(behaviour->ItemSource, Group(side));
    item->Init(std::static_pointer_cast<ToolBarBehaviour>(behaviour->shared_from_this()));
    behaviour->SetItem(item);

    const float distance = OffScreenDistance(*item->node);
    item->node->SetAnchoredPosition({side == ToolBarItemSide::right ? distance : -distance, ToolBarSlotY(index)});
    return item->PushOut(pushOutEventTransition);
}

Task<> ToolBarItems_Widget::RemoveButton(ToolBarItemSide side, Ref<ToolBarBehaviour> behaviour) {
    const auto buttons = Buttons(side);
    const auto match =
        std::ranges::find_if(buttons, [&](const auto& button) { return StandsFor(*button->behaviour, *behaviour); });
    if (match == buttons.end()) co_return;

    const auto item = *match;
    // From here on Buttons leaves this one out, so a second removal cannot pick it and ShiftUp
    // gives its slot to the next button.
    item->isLeaving = true;
    co_await item->DownScale(downscaleEventTransition);
    co_await ShiftUp(side);
    // Has to come before the return, so that the pool gets back a button without a behaviour,
    // which Init will accept.
    item->OnRemove();
    DynamicPool::Instance().Return(item);
}

Task<> ToolBarItems_Widget::ShiftUp(ToolBarItemSide side) const {
    std::vector<Task<>> moves;
    for (const auto& button : Buttons(side)) {
        // The number of moves so far doubles as the slot index, which is why a button already in
        // place still adds an empty task. After slot 0 is freed, the button at -265.5 gets a shift
        // of 183.
        const float shift = ToolBarSlotY(moves.size()) - button->node->AnchoredPosition().y;
        moves.push_back(shift == 0 ? Task<>() : button->PushUp(pushUpEventTransition, shift));
    }
    return WhenAll(moves);
}

Task<> ToolBarItems_Widget::ShiftDown(int fromIndex, ToolBarItemSide side) const {
    const auto buttons = Buttons(side);
    std::vector<Task<>> moves;
    // A negative index, or one past the last button, moves nothing.
    for (int index = fromIndex; index >= 0 && index < std::ssize(buttons); ++index) {
        moves.push_back(buttons[index]->PushDown(pushDownEventTransition, kCellHeight + kCellDistanceY));
    }
    return WhenAll(moves);
}

const Ref<Node>& ToolBarItems_Widget::Group(ToolBarItemSide side) const {
    return side == ToolBarItemSide::right ? rightEventsGroup : leftEventsGroup;
}

std::vector<Ref<ToolBarItem>> ToolBarItems_Widget::Buttons(ToolBarItemSide side) const {
    auto buttons = Group(side)->GetAllInChildren<ToolBarItem>();
    std::erase_if(buttons, [](const auto& button) { return button->isLeaving; });
    return buttons;
}

void ToolBarItems_Widget::OnShow() {
    Widget::OnShow();
    ShowAll();
}

void ToolBarItems_Widget::ShowAll() {
    ShowRight();
    ShowLeft();
}

void ToolBarItems_Widget::HideAll() {
    HideLeft();
    HideRight();
}

void ToolBarItems_Widget::SlideGroup(const Ref<Node>& group, float x, const TweenTransition& transition) {
    // Ends a slide that is still under way, or a quick hide and show would both pull at the
    // group's x.
    KillTweens(group);
    transition.SlideX(group, x);
}

}  // namespace Scripts
