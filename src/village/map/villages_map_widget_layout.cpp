/*
 * Builds the stretch of map around one village. UpdatePath returns everything borrowed earlier,
 * lays the dots, adds the icons and then has LoadPictures fetch the sprites, which may arrive
 * later. Icons, locks and dots come from DynamicPool through Borrow, which records them in `pool`
 * for the next rebuild. CentreOf and PathTo measure x from the container's middle and y from its
 * bottom.
 */
#include <fmt/format.h>

#include "core/assets/asset_manager.h"
#include "core/pool/dynamic_pool.h"
#include "engine/canvas/label.h"
#include "engine/tasks/combine.h"
#include "village/building_manager.h"
#include "village/map/spline_segment_2d.h"
#include "village/map/villages_map_widget.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

const VillageBuilder& MappedVillages() { return *BuildingManager::Instance().villageBuilder; }

/// The first village that exists on a map around `center`, and the one after the last.
std::pair<int, int> MapWindow(int center) {
    // The range is half open and cut to the table: around 5 of 20 villages it is 2 to 9, and
    // around 1 it is 0 to 5.
    constexpr int kAround = 3;
    return {std::max(center - kAround, 0), std::min(center + kAround + 1, MappedVillages().Count())};
}

Task<Sprite> LoadMapIcon(const Object* map, int village) {
    return AssetManager::Instance().LoadAssetTask<Sprite>(MappedVillages().KindOf(village).iconReference, map);
}

}  // namespace

Task<> VillagesMap_Widget::OnBeginBehaviour(Ref<UIBehaviour> /*behaviour*/) {
    std::vector<Task<>> loads;
    const auto [first, end] = MapWindow(Inventory::Instance().Location);
    for (int village = first; village < end; ++village) loads.emplace_back(LoadMapIcon(this, village));
    const auto loading = WhenAll(loads);
    UIManager::Instance().ShowLoading(loading, 0);
    return loading;
}

void VillagesMap_Widget::UpdatePath(int center) {
    for (const auto& image : std::exchange(pool, {})) {
        // WalkTo disables the lock's image, and a lock that went back like that could come out
        // invisible for another village.
        image->SetEnabled(true);
        DynamicPool::Instance().Return(image);
    }
    items.clear();
    lastPath.clear();

    const auto [first, end] = MapWindow(center);
    GeneratePath(PathTo(0));
    // Each pass overwrites `lastPath`, which ends up with the dots beyond the reached village. If
    // the window starts above that village, no pass runs and it stays empty.
    for (int village = first; village <= ReachedVillage(); ++village) lastPath = GeneratePath(PathTo(village + 1));
    for (const auto& dot : lastPath) dot->node->SetActive(false);

    for (int village = first; village < end; ++village) AddIcon(village);
    LoadPictures();
}

void VillagesMap_Widget::AddIcon(int village) {
    const Kind& kind = MappedVillages().KindOf(village);
    const auto icon = Borrow(itemTemplate, container);
    // One value for anchor and pivot keeps the icon inside the container: 0 aligns the left edges,
    // 1 the right ones. With y at 0, the position set below is that of the icon's bottom edge.
    const Vec2 anchor(kind.iconPosition, 0);
    icon->node->SetAnchors(anchor, anchor);
    icon->node->SetPivot(anchor);
    icon->node->SetAnchoredPosition({0, CentreOf(village).y - itemTemplate->node->Size().y / 2});
    icon->node->GetInChildren<Label>()->SetText(fmt::format("{}. {}", village + 1, kind.villageName));

    const bool isLocked = village > ReachedVillage();
    icon->saturation = isLocked ? 0 : 1;
    const auto lock = isLocked ? Borrow(lockTemplate, icon->node) : nullptr;
    if (lock) lock->node->SetAnchoredPosition(lockTemplate->node->AnchoredPosition());
    items[village] = {icon, lock};
}

void VillagesMap_Widget::LoadPictures() {
    // Drops the sprites that no icon in `items` uses, so the new icons must be in place first.
    // Comparing references lets locations of the same kind share a sprite.
    AssetManager::Instance().Unload(this, [this](const AssetReference& held) {
        return std::ranges::none_of(
            items, [&](const auto& item) { return MappedVillages().KindOf(item.first).iconReference == held; });
    });
    for (const auto& [village, item] : items) ShowPicture(item.icon, village);
}

Task<> VillagesMap_Widget::ShowPicture(Ref<Image> icon, int village) {
    const auto picture = co_await LoadMapIcon(this, village);
    // The icon may stand for another village by now.
    if (const auto item = items.find(village); item != items.end() && item->second.icon == icon) icon->sprite = picture;
}

Vec2 VillagesMap_Widget::CentreOf(int village) const {
    const float room = container->Size().x - itemTemplate->node->Size().x;
    // In a container 1000 wide with icons of 200, an iconPosition of 0.25 gives -200, which
    // matches the anchor and pivot set in AddIcon.
    return {(MappedVillages().KindOf(village).iconPosition - 0.5f) * room,
            scroll.itemOffset * static_cast<float>(village + 1)};
}

SplineSegment2D VillagesMap_Widget::PathTo(int village) const {
    const Vec2 half = itemTemplate->node->Size() / 2.0f;
    const Kind& to = MappedVillages().KindOf(village);
    const Vec2 end = CentreOf(village) + Vec2(half.x * to.inAnchorPos, to.inAnchorPosY - half.y);
    if (village == 0) {
        const Vec2 start(outAnchorPos * container->Size().x / 2, outAnchorPosY);
        return {start, outAnchorTangent, end, to.inAnchorTangent, tangentScale};
    }
    const Kind& from = MappedVillages().KindOf(village - 1);
    const Vec2 start = CentreOf(village - 1) + Vec2(half.x * from.outAnchorPos, half.y + from.outAnchorPosY);
    return {start, from.outAnchorTangent, end, to.inAnchorTangent, tangentScale};
}

std::vector<Ref<Image>> VillagesMap_Widget::GeneratePath(const SplineSegment2D& path) {
    const float dotHeight = pathBoxPreset->node->Size().y;
    const float halfDot = dotHeight / (2 * path.length);
    // A path of 600 with dots 20 high and a density of 0.5 gets 15 dots, rounded down. Their
    // shares run from 0 to 14/15, so none is centred on the path's end.
    std::vector<Ref<Image>> dots(static_cast<std::size_t>(path.length * pathDensity / dotHeight));
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(dots.size());
        // The dot lies along a chord of the curve, with `tail` and `head` half a dot behind and
        // ahead of its share. Its angle is counter-clockwise from up, so a path heading right
        // gives -90 degrees.
        const Vec2 tail = path.EvaluateNormalized(share - halfDot);
        const Vec2 head = path.EvaluateNormalized(share + halfDot);
        const auto dot = dots[i] = Borrow(pathBoxPreset, container);
        dot->node->SetAnchoredPosition((tail + head) / 2.0f);
        dot->node->SetLocalAngle(glm::degrees(std::atan2(tail.x - head.x, head.y - tail.y)));
        if (dot->shine) dot->shine->phase = Random::Value();
    }
    return dots;
}

Ref<Image> VillagesMap_Widget::Borrow(const Ref<Image>& source, const Ref<Node>& parent) {
    return pool.emplace_back(DynamicPool::Instance().Get(source, parent));
}

}  // namespace Scripts
