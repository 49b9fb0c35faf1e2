/*
 * Works out which nodes are on the screen by asking one Stage, camera by camera, for the items
 * seen. The part of an item's box within its clip is entered in `areas` for its node and the
 * ancestors, and the queries answer from there. Nothing updates the map later, so a changed scene
 * needs a new Sight.
 */
#include "tools/playtest/screen/sight.h"

#include <algorithm>

#include <boost/algorithm/string/trim.hpp>

#include "engine/canvas/coordinates.h"
#include "engine/canvas/label.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/stage.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kLeastNoticeable = 0.01f;

bool IsNoticeable(const Stage::Item& item) {
    const auto scale = glm::abs(item.drawable->node->WorldScale());
    if (item.opacity < kLeastNoticeable || scale.x == 0 || scale.y == 0) return false;
    const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
    // A transparent graphic still counts when it catches the pointer. Drawables of other kinds
    // pass on opacity and scale alone.
    return !graphic || graphic->color.a >= kLeastNoticeable || (graphic->raycastTarget && item.canBeHit);
}

/// At least a pixel large, since labels and emitters may have no size.
Rect BoxOf(const Drawable& drawable, const View& view) {
    Rect box = view.ToScreen(drawable.node->LocalRect(), drawable.node->WorldMatrix());
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&drawable)) {
        const auto bounds = sprite->WorldBounds();
        box = Rect::Between(view.ToScreen(bounds.min), view.ToScreen(bounds.max));
    }
    return {box.min, glm::max(box.size, 1.0f)};
}

bool HasArea(const Rect& rect) { return rect.size.x >= 0.5f && rect.size.y >= 0.5f; }

}  // namespace

Sight::Sight() {
    const Stage stage;
    auto cameras = Camera::All();
    // The empty entry asks for what is seen without a camera, placed with a default View.
    cameras.emplace_back();
    for (const auto& camera : cameras) {
        const View view = camera ? camera->GetView() : View();
        for (const auto& item : stage.SeenBy(camera.Get())) {
            const auto area = Intersection(BoxOf(*item.drawable, view), item.clip);
            if (HasArea(area) && IsNoticeable(item)) Include(*item.drawable->node, area);
        }
    }
}

void Sight::Include(const Node& node, const Rect& area) {
    const auto [entry, isNew] = areas.try_emplace(&node, area);
    auto& known = entry->second;
    const auto both = Rect::Between(glm::min(known.min, area.min), glm::max(known.Max(), area.Max()));
    // An area that adds nothing here is already covered in the ancestors too, so the climb can
    // stop. A new entry equals its own area from the start, so without `isNew` the ancestors would
    // not be entered.
    if (!isNew && both == known) return;
    known = both;
    if (const auto parent = node.Parent()) Include(*parent, area);
}

// The node must be visible, or `at` throws.
Rect Sight::AreaOf(const Node& node) const {
    const auto own = Intersection(ScreenRectOf(node), areas.at(&node));
    return HasArea(own) ? own : areas.at(&node);
}

std::optional<std::string> Sight::TextOf(const Node& node) const {
    if (!Shows(node)) return std::nullopt;
    if (auto text = OwnText(node)) return text;
    for (const auto& child : node.ChildList()) {
        if (auto text = TextOf(*child)) return text;
    }
    return std::nullopt;
}

std::optional<std::string> OwnText(const Node& node) {
    const auto label = node.Get<Label>();
    if (!label || !label->IsEnabled()) return std::nullopt;
    // Trimming comes first, so line breaks at the ends vanish and just the inner ones become
    // blanks.
    auto text = boost::trim_copy(PlainText(label->Text()));
    std::ranges::replace(text, '\n', ' ');
    return text;
}

}  // namespace playtest
