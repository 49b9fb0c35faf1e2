#pragma once

#include "core/tables/table.h"
#include "ui/screens/ui_behaviour.h"
#include "ui/screens/ui_screen.h"

namespace Scripts {

/// An edge of the screen graph.
struct Transition {
    UIScreen from{};
    UIScreen to{};
    std::shared_ptr<UIBehaviour> behaviour;
    FIELDS(from, to, behaviour)
};

/// The ways between the screens.
class ScreenGraph : public RowList<Transition> {
public:
    static constexpr int kLongestPath = 10;

    /// A shortest chain of edges, with earlier edges winning ties; empty when there is none.
    std::vector<Transition> GetPath(UIScreen current, UIScreen target) const;

    /// Null when there is no such edge.
    std::shared_ptr<UIBehaviour> BehaviourOf(UIScreen from, UIScreen to) const;
};

}  // namespace Scripts
