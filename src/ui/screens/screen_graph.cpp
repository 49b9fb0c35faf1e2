/*
 * Searches the edge list breadth first for a way between two screens, and looks up the behaviour
 * of a single edge.
 */
#include "ui/screens/screen_graph.h"

#include <deque>
#include <set>
namespace Scripts {

REGISTER_CLASS(ScreenGraph);

std::vector<Transition> ScreenGraph::GetPath(UIScreen current, UIScreen target) const {
    using Chain = std::vector<Transition>;
    std::set<UIScreen> visited;
    // Chains come off the front shortest first, so the first one with 10 edges ends the search;
    // none after it is shorter.
    for (std::deque<Chain> open{Chain()}; !open.empty() && open.front().size() < kLongestPath; open.pop_front()) {
        const Chain& chain = open.front();
        const UIScreen reached = chain.empty() ? current : chain.back().to;
        for (const auto& edge : items) {
            if (edge.from != reached || !visited.insert(edge.to).second) continue;
            // Appending to a deque leaves references to its elements valid, so `chain` can still
            // be used.
            open.emplace_back(chain).push_back(edge);
            if (edge.to == target) return open.back();
        }
    }
    return {};
}

std::shared_ptr<UIBehaviour> ScreenGraph::BehaviourOf(UIScreen from, UIScreen to) const {
    const auto edge = std::ranges::find_if(items, [&](const auto& each) { return each.from == from && each.to == to; });
    return edge == items.end() ? nullptr : edge->behaviour;
}

}  // namespace Scripts
