/*
 * Walks the scene tree depth first and collects a tap point for each visible node that qualifies,
 * along with its path, which is all that LeadsOn needs to judge it later.
 */
#include "tools/playtest/stress/targets.h"

#include <algorithm>

#include "engine/input/pointer_handler.h"
#include "engine/scene/scene.h"
#include "tools/playtest/screen/aim.h"
#include "tools/playtest/screen/sight.h"

namespace playtest {

bool Target::LeadsOn() const {
    constexpr std::string_view kNames[] = {"Close",      "Cancel",      "Exit",   "BackButton", "Continue",
                                           "NextButton", "GuestButton", "Accept", "Ok",         "Retry",
                                           "AimIcon",    "Earth",       "Play"};
    // Only the start of the last segment counts: "Menu/CloseAll" matches "Close", "Close/Icon"
    // does not. Without a slash, npos + 1 wraps to 0 and keeps the whole path.
    const auto name = path.substr(path.rfind('/') + 1);
    return std::ranges::any_of(kNames, [&](auto start) { return name.starts_with(start); });
}

std::vector<Target> FindTargets() {
    const Sight sight;
    std::vector<Target> targets;
    const auto visit = [&](const auto& self, const engine::Node& parent) -> void {
        for (const auto& node : parent.ChildList()) {
            // Skips the node's whole subtree too.
            if (!sight.Shows(*node)) continue;
            const bool listens = std::ranges::any_of(node->Components(), [](const auto& component) {
                return component->IsEnabled() && dynamic_cast<const engine::PointerHandler*>(&*component);
            });
            if (listens) {
                // A listening node without an aim point is dropped, even if its name is one of the
                // marks below.
                if (const auto aim = AimAt(*node, sight.AreaOf(*node)); aim.point) {
                    targets.push_back({node->Path(), *aim.point});
                }
            } else if (node->name.starts_with("AimIcon") || node->name == "Earth") {
                targets.push_back({node->Path(), sight.AreaOf(*node).Center()});
            }
            // Targets are searched as well, so nested controls get their own entries, after their
            // parent's.
            self(self, *node);
        }
    };
    visit(visit, engine::SceneRoot());
    return targets;
}

}  // namespace playtest
