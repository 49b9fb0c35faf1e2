/*
 * Walks the active nodes once and lists each enabled drawable with what it inherits: canvas,
 * opacity, mask and sorting unit. SeenBy then selects and sorts the entries for one camera and
 * works out the mask clips in its view, so one stage can serve several passes. A context is passed
 * down by value, so what a node adds reaches its subtree but not its siblings. Entries keep plain
 * pointers to the drawables, which must outlive the stage.
 */
#include "engine/graphics/stage.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/mask.h"
#include "engine/data/reflection.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sorting_group.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::size_t kUsualDrawableCount = 512;

enum class StageRole { None, Drawable, Canvas, CanvasGroup, Mask, SortingGroup };

StageRole FindStageRole(const Component& component) {
    if (dynamic_cast<const Drawable*>(&component)) return StageRole::Drawable;
    if (dynamic_cast<const Canvas*>(&component)) return StageRole::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) return StageRole::CanvasGroup;
    if (dynamic_cast<const Mask*>(&component)) return StageRole::Mask;
    return dynamic_cast<const SortingGroup*>(&component) ? StageRole::SortingGroup : StageRole::None;
}

// A cast that fails is slow, and every component is looked at in every frame, so each class is asked once.
StageRole StageRoleOf(const Component& component) {
    static boost::unordered_flat_map<const std::type_info*, StageRole> roles;
    // typeid looks at the object's own class, so components of one class share an entry.
    const auto [entry, isNew] = roles.try_emplace(&typeid(component));
    if (isNew) entry->second = FindStageRole(component);
    return entry->second;
}

}  // namespace

REGISTER_CLASS(Mask);
REGISTER_CLASS(SortingGroup);

Stage::Stage() {
    entries.reserve(kUsualDrawableCount);
    Visit(World::Current().Root(), {});
}

void Stage::Visit(const Node& node, Context context) {
    // Everything to inherit is settled before a drawable is listed, so a mask or canvas group also
    // affects the drawables of its own node, whichever component comes first.
    for (const auto& component : node.Components()) {
        if (component->IsEnabled()) {
            Inherit(*component, context);
        } else if (StageRoleOf(*component) == StageRole::Canvas) {
            // A disabled canvas hides its whole subtree, the drawables on its own node included.
            return;
        }
    }
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled() || StageRoleOf(*component) != StageRole::Drawable) continue;
        const auto* drawable = static_cast<const Drawable*>(component.get());
        Context& own = entries.emplace_back(drawable, context).context;
        // Set on the entry's copy of the context, so the children do not inherit it and each sorts
        // for itself.
        if (!own.unit) own.unit = Unit{drawable->sortingOrder, &node, unitCount++};
        if (!drawable->maskable) own.mask = kNoMask;
    }
    for (const auto& child : node.ChildList()) {
        if (child->IsActive()) Visit(*child, context);
    }
}

void Stage::Inherit(Component& component, Context& context) {
    const StageRole role = StageRoleOf(component);
    if (role == StageRole::Canvas) {
        EnterCanvas(static_cast<Canvas&>(component), context);
    } else if (role == StageRole::CanvasGroup) {
        const auto& group = static_cast<CanvasGroup&>(component);
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Raycasts that an outer group lets
        // through stay that way further in.
        context.opacity *= Clamp01(group.alpha);
        context.blocksRaycasts &= group.blocksRaycasts;
    } else if (role == StageRole::Mask) {
        // Stores the mask around this one before its own index replaces it. An outer mask thus has
        // a lower index than those inside it, which ClipsIn relies on.
        masks.push_back({component.node.Get(), context.mask});
        context.mask = static_cast<int>(masks.size()) - 1;
    } else if (role == StageRole::SortingGroup && !context.unit) {
        // Below a canvas a unit is already set, so a sorting group changes nothing there.
        context.unit = Unit{static_cast<SortingGroup&>(component).sortingOrder, component.node.Get(), unitCount++};
    }
}

void Stage::EnterCanvas(Canvas& canvas, Context& context) {
    const bool isRoot = !context.canvas;
    // Only the outermost canvas is fitted and decides the camera; those inside it keep both.
    if (isRoot) {
        canvas.Fit();
        context.canvas = &canvas;
        context.canvasCamera = canvas.DrawingCamera().Get();
    }
    // A nested canvas that does not override sorting stays in the unit around it, and its parts
    // keep their place in the tree's order.
    if (isRoot || canvas.overrideSorting)
        context.unit = Unit{canvas.sortingOrder, context.canvas->node.Get(), unitCount++};
}

std::vector<Stage::Item> Stage::SeenBy(const Camera* camera) const {
    const View view = camera ? camera->GetView() : View();
    using SortKey = std::tuple<int, float, int, int>;
    std::vector<std::pair<SortKey, const Entry*>> seen;
    seen.reserve(entries.size());
    for (const Entry& entry : entries) {
        const auto& [drawable, context] = entry;
        // A canvas shows only in the pass of its own camera, and one without a camera only in the
        // pass that has none. Drawables outside a canvas need a camera, so the last pass leaves
        // them out.
        const bool isSeen = context.canvas ? context.canvasCamera == camera
                                           : camera && camera->cullingMask.Contains(drawable->node->layer);
        if (!isSeen) continue;
        // Visit gives a unit to every entry that lacks one, so there is always one here.
        const Unit& unit = *context.unit;
        const float depth = context.canvas ? context.canvas->planeDistance : view.DepthOf(unit.node->Position());
        const int innerOrder = context.canvas ? 0 : drawable->sortingOrder;
        // Depth is negated to put far before near: 10 and 5 become -10 and -5. The sequence comes
        // before the inner order, so that two units at the same depth do not mix their parts.
        seen.emplace_back(SortKey{unit.order, camera ? -depth : 0, unit.sequence, innerOrder}, &entry);
    }
    // Equal keys are settled by the entry pointers, and entries were added in the order of the
    // tree.
    std::ranges::sort(seen);

    const std::vector<Rect> clips = ClipsIn(view);
    std::vector<Item> items;
    items.reserve(seen.size());
    for (const auto& [key, entry] : seen) {
        const Context& context = entry->context;
        const Rect clip = context.mask == kNoMask ? Rect{{}, Screen::Size()} : clips[context.mask];
        // Only drawables under a canvas can be hit.
        items.push_back({entry->drawable, clip, context.opacity, context.canvas && context.blocksRaycasts});
    }
    return items;
}

std::vector<Rect> Stage::ClipsIn(const View& view) const {
    std::vector<Rect> clips;
    for (const auto& [node, outer] : masks) {
        // Outer masks come first in the list, so their clip is already there. A mask from x 50 to
        // 150 inside one from 0 to 100 leaves 50 to 100.
        const Rect around = outer == kNoMask ? Rect{{}, Screen::Size()} : clips[outer];
        clips.push_back(Intersection(around, view.ToScreen(node->LocalRect(), node->WorldMatrix())));
    }
    return clips;
}

}  // namespace engine
