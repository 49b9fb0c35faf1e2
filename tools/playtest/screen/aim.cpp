/*
 * Finds a point where a press would land on a node, by casting rays at fixed places in its area.
 * The overload for a selector tries each visible match in turn and settles for the first that can
 * be reached. When there is none, the result carries a reason for the report.
 */
#include "tools/playtest/screen/aim.h"

#include "engine/canvas/raycast.h"
#include "engine/controls/control.h"
#include "tools/playtest/screen/sight.h"

namespace playtest {
namespace {

using namespace engine;

// Fractions of the area, so a partly covered node can still be reached at a free spot. In an area
// at 100,200 of size 80x40, the second probe is 140,230.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f},  {0.5f, 0.75f}, {0.5f, 0.25f}, {0.25f, 0.5f}, {0.75f, 0.5f},
                            {0.5f, 0.95f}, {0.5f, 0.05f}, {0.05f, 0.5f}, {0.95f, 0.5f}};

/// A caption catches nothing itself: it is reached through what it lies on.
bool Reaches(const Node& hit, const Node& target) {
    if (hit.IsWithin(target)) return true;
    // Inside a control, only a hit on that same control counts, such as a button's background
    // behind its caption.
    if (const auto control = target.GetInParent<Control>()) return control == hit.GetInParent<Control>();
    // The canvas itself is what the pointer falls through to while a section takes no input.
    return target.IsWithin(hit) && hit.Parent();
}

}  // namespace

Aim AimAt(const Node& node, const Rect& area) {
    std::string obstacle;
    for (const auto probe : kProbes) {
        const auto point = area.min + area.size * probe;
        const auto hit = Raycast(point);
        if (hit && Reaches(*hit, node)) {
            const auto control = hit->GetInParent<Control>();
            // The first probe that reaches the node decides. If the control there is disabled, the
            // others are not tried.
            if (control && !control->IsInteractable()) return {.obstacle = "not interactable", .isDisabled = true};
            return {point};
        }
        // Keeps the reason found at the middle, the first probe. It is worded to follow the node's
        // path and "is".
        if (obstacle.empty())
            obstacle = hit ? "not what the pointer hits: " + hit->Path() + " is" : "no raycast target";
    }
    return {.obstacle = obstacle};
}

Aim AimAt(const Selector& selector) {
    const auto nodes = selector.FindActive();
    if (nodes.empty()) return {.obstacle = selector.ExplainAbsence()};

    const Sight sight;
    std::string obstacle;
    for (const auto& node : nodes) {
        if (!sight.Shows(*node)) continue;
        auto aim = AimAt(*node, sight.AreaOf(*node));
        if (aim.point) return aim;
        obstacle = node->Path() + " is " + aim.obstacle;
    }
    return {.obstacle = obstacle.empty() ? selector.ExplainAbsence() : obstacle};
}

}  // namespace playtest
