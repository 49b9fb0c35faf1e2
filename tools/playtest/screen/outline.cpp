/*
 * Writes the visible part of a node tree as indented text. LinesOf works from the leaves up: it
 * gathers the children's lines first and then decides whether the node gets a line of its own,
 * joins the line below it or drops out. Whether something is tappable is judged by AimAt.
 */
#include "tools/playtest/screen/outline.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/controls/control.h"
#include "tools/playtest/screen/aim.h"
#include "tools/playtest/screen/sight.h"

namespace playtest {
namespace {

class Outliner {
public:
    explicit Outliner(Detail detail) : detail(detail) {}

    std::vector<std::string> LinesOf(const engine::Node& node) const {
        std::vector<std::string> lines;
        for (const auto& child : node.ChildList()) {
            if (sight.Shows(*child)) std::ranges::move(LinesOf(*child), std::back_inserter(lines));
        }
        // Hidden children were left out above together with all that lies below them, so this
        // matters only for the root: if it does not show, its children's lines stand without it.
        if (!sight.Shows(node)) return lines;

        const auto remarks = RemarksOn(node);
        // A node with nothing to say and nothing below it drops out. In full detail the remarks
        // always hold the area, so no node drops out or shares a line.
        if (remarks.empty() && lines.empty()) return lines;
        // A node that only leads to one other shares its line, as in a selector.
        if (remarks.empty() && std::ranges::count_if(lines, [](const auto& line) { return line[0] != ' '; }) == 1) {
            // The one unindented line is the first, since a node's line goes before those of its
            // children. `Menu` above `Play "Go"` becomes `Menu/Play "Go"`, and deeper lines keep
            // their indent.
            lines.front().insert(0, node.name + "/");
            return lines;
        }
        // The indent also marks these lines as nested for the count that the parent makes.
        for (auto& line : lines) line.insert(0, "  ");
        lines.insert(lines.begin(), node.name + remarks);
        return lines;
    }

private:
    std::string RemarksOn(const engine::Node& node) const {
        std::string remarks;
        const auto area = sight.AreaOf(node);
        if (const auto text = OwnText(node)) remarks += fmt::format(" \"{}\"", *text);
        if (std::ranges::any_of(node.Components(), IsPointerHandler)) {
            const auto aim = AimAt(node, area);
            // Disabled means that a probe reached the node but its control takes no input; any
            // other obstacle is shown as out of reach.
            remarks += aim.point ? " [tappable]" : aim.isDisabled ? " [disabled]" : " [out of reach]";
        }
        if (detail == Detail::Full) {
            for (const auto& component : node.Components()) remarks += " +" + component->ClassName();
            remarks += fmt::format(" @{:.0f},{:.0f} {:.0f}x{:.0f}", area.Center().x, area.Center().y, area.size.x,
                                   area.size.y);
        }
        return remarks;
    }

    static bool IsPointerHandler(const std::shared_ptr<engine::Component>& component) {
        // A cross-cast, as a component may implement the handler interface beside its own base
        // class.
        return dynamic_cast<engine::PointerHandler*>(component.get()) != nullptr;
    }

    Detail detail;
    Sight sight;
};

}  // namespace

std::string Outline(Detail detail, const engine::Node& root) {
    std::string text;
    // LinesOf returns its lines by value, so they outlive the temporary Outliner, which is gone
    // before the loop begins.
    for (const auto& line : Outliner(detail).LinesOf(root)) text += "  " + line + "\n";
    return text;
}

}  // namespace playtest
