/*
 * Guards a widget's awake step, and lets a widget leave the usual drawing order for a while
 * through a Canvas on its own node.
 */
#include "ui/widgets/widget.h"

namespace Scripts {

void Widget::UIAwake() {
    // A failing widget is logged and doesn't stop the caller, as long as the exception derives
    // from std::exception.
    try {
        OnAwake();
    } catch (const std::exception&) {
        Log::Error("If you do something in OnAwake() method, check initializing order in UIManager. " +
                   Describe(std::current_exception()));
    }
}

void Widget::BeginOverrideSort(int order) {
    const auto canvas = node->GetOrAdd<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

void Widget::EndOverrideSort() {
    const auto canvas = node->GetOrAdd<Canvas>();
    canvas->overrideSorting = false;
    // The order goes back to 0, not to an earlier value, so overrides don't nest.
    canvas->sortingOrder = 0;
}

}  // namespace Scripts
