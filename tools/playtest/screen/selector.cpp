/*
 * Splits a written selector at its slashes into segments, then walks the scene from the root once
 * per segment, until one finds nothing. The nodes one pass finds are the scopes for the next, and
 * those of the last pass are the result. FindVisible narrows the active ones to what Sight shows,
 * and ExplainAbsence searches again to say why nothing came of it.
 */
#include "tools/playtest/screen/selector.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/pattern.h"
#include "tools/playtest/screen/sight.h"
#include "tools/playtest/script/arguments.h"

namespace playtest {

using engine::Node;
using engine::Ref;

Selector::Selector(std::string written) : text(std::move(written)) {
    std::string segment;
    bool isQuoted = false;
    for (const char character : text) {
        if (character == '"') isQuoted = !isQuoted;
        if (character == '/' && !isQuoted) {
            AddSegment(std::exchange(segment, {}));
        } else {
            segment += character;
        }
    }
    AddSegment(segment);
}

void Selector::AddSegment(std::string written) {
    Segment segment;
    // `Item[2]` leaves the pattern `Item` and the index 2. Brackets inside quotes stay part of the
    // text, since `"a[1]"` ends in a quote.
    if (const auto open = written.rfind('['); written.ends_with(']') && open != std::string::npos) {
        const auto index = ToNumber(written.substr(open + 1, written.size() - open - 2));
        if (!index || *index < 0) Fail("'{}' has no index in its brackets", written);
        segment.index = static_cast<std::size_t>(*index);
        written.resize(open);
    }
    // An empty name comes from `A//B`, a slash at either end, or an index alone such as `[0]`.
    if (written.empty()) Fail("'{}' lacks a name", text);
    segment.isText = written.starts_with('"');
    segment.pattern = Unquoted(written);
    segments.push_back(std::move(segment));
}

bool Selector::Segment::Matches(const Node& node) const {
    if (isText) {
        const auto shown = OwnText(node);
        return shown && Fits(*shown, pattern);
    }
    return Fits(node.name, pattern) || std::ranges::any_of(node.Components(), [&](const auto& component) {
               return Fits(component->ClassName(), pattern);
           });
}

std::vector<Ref<Node>> Selector::Find(bool includeInactive) const {
    std::vector<Ref<Node>> found;
    for (const auto& segment : segments) {
        const bool isOutermost = &segment == &segments.front();
        if (!isOutermost && found.empty()) break;
        std::vector<const Node*> scopes;
        for (const auto& node : std::exchange(found, {})) scopes.push_back(node.Get());
        // Sorted by address for the binary search below. The order of the result comes from the
        // walk instead.
        std::ranges::sort(scopes);

        const auto visit = [&](const auto& self, const Node& parent, bool isInScope) -> void {
            for (const auto& node : parent.ChildList()) {
                // Skips the whole subtree, so a node below an inactive one is not found even if it
                // is active itself.
                if (!includeInactive && !node->IsActive()) continue;
                const bool isScope = std::ranges::binary_search(scopes, node.get());
                // A text may be the scope's own, but a name always means something below it.
                if ((isInScope || (isScope && segment.isText)) && segment.Matches(*node)) found.emplace_back(node);
                self(self, *node, isInScope || isScope);
            }
        };
        visit(visit, engine::SceneRoot(), isOutermost);

        if (!segment.index) continue;
        // The index counts the matches of this segment across all scopes, in the order of the
        // tree. One past the end finds nothing.
        found = *segment.index < found.size() ? std::vector{found[*segment.index]} : std::vector<Ref<Node>>();
    }
    return found;
}

std::vector<Ref<Node>> Selector::FindVisible() const {
    auto found = FindActive();
    if (found.empty()) return found;
    const Sight sight;
    std::erase_if(found, [&](const auto& node) { return !sight.Shows(*node); });
    return found;
}

std::string Selector::ExplainAbsence() const {
    if (const auto active = FindActive(); !active.empty()) {
        return active.front()->Path() + " is active, but shows nothing: it is empty, faded out or out of view";
    }
    // An index counts differently here. With an inactive `A` before an active one, `A[1]` now
    // finds the active one but finds nothing among active nodes alone, so that node must not be
    // called inactive.
    const auto any = Find(true);
    return any.empty() || any.front()->IsActiveInHierarchy() ? "no node fits " + text
                                                             : any.front()->Path() + " is inactive";
}

}  // namespace playtest
