/*
 * Scrolls a tall column of villages by moving its content node. A scroll position is the content's
 * anchored y negated, so JumpTo and GlideTo flip the sign on the way out and Position flips it
 * back. Pointer events go through MapScroll, which answers a drag with a position and a release
 * with an anchor. OnAwake must have built `scroll` before OnRootEnable reads its anchors.
 */
#include "village/map/villages_map_widget.h"

#include "engine/tween/tweens.h"
#include "ui/screens/offset_replacement.h"
#include "village/building_manager.h"
#include "village/village_hud.h"

namespace Scripts {

REGISTER_CLASS(VillagesMap_Widget);

void VillagesMap_Widget::OnAwake() {
    auto& screens = UIManager::Instance();
    const float height = screens.RootCanvasTransform->Size().y;
    scroll = MapScroll(BuildingManager::Instance().villageBuilder->Count(),
                       vilageItemOffset + height * vilageItemScreensOffset, height);
    scrollContent->SetSizeDelta({0, scroll.upperBound + scroll.itemOffset});

    const float tileHeight = cloudContaniner->Size().y;
    // Copies start at 1 because the original tile already covers place 0. With an upperBound of
    // 2500 and tiles 1000 high, copies land at 1000 and 2000.
    for (int i = 1; i <= static_cast<int>(scroll.upperBound / tileHeight); ++i) {
        const auto tile = Instantiate(cloudContaniner, cloudContaniner->Parent());
        tile->SetAnchoredPosition({0, static_cast<float>(i) * tileHeight});
        tile->SetSiblingIndex(1);
    }
    screens.OnScreenSwitchBegin.Add(this, &VillagesMap_Widget::OnTransition);
}

void VillagesMap_Widget::OnRootEnable() {
    UpdatePath(ReachedVillage());
    JumpTo(scroll.anchors.at(ReachedVillage()));
    if (exitBtn) exitBtn->SetActive(canScroll);
}

void VillagesMap_Widget::OnTransition(UIScreen from, UIScreen to, Ref<UIBehaviour> behaviour) {
    constexpr float kCloudsAway = 1000;
    if (from != UIScreen::VillagesMap && to != UIScreen::VillagesMap) return;
    const bool isLeaving = from == UIScreen::VillagesMap;
    // Leaving gives scrolling back even when AscendAnimation is still running, and from then on
    // ReachedVillage counts the newest location too.
    if (isLeaving) canScroll = true;

    const auto slide = behaviour.As<OffsetReplacement>();
    const Vec2 place = isLeaving ? Vec2(-slide->GetOffset().x, kCloudsAway) : Vec2(0);
    slide->transition.Slide(topClouds, place);
}

void VillagesMap_Widget::OnPointerDown(const PointerEvent& /*event*/) { scroll.Press(Position()); }

void VillagesMap_Widget::OnDrag(const PointerEvent& event) {
    if (canScroll) JumpTo(scroll.Drag(Position(), -event.delta.y, dragFadePower));
}

void VillagesMap_Widget::OnPointerUp(const PointerEvent& /*event*/) {
    if (!canScroll) return;
    if (scroll.Release(Position())) UpdatePath(scroll.closerAnchor);
    GlideTo(scroll.closerAnchor, lockTransition);
}

void VillagesMap_Widget::JumpTo(float position) {
    // A glide still in flight would go on moving the content after the jump.
    KillTweens(scrollContent);
    scrollContent->SetAnchoredPosition({0, -position});
}

void VillagesMap_Widget::GlideTo(int village, const TweenTransition& transition) {
    KillTweens(scrollContent);
    transition.SlideY(scrollContent, -scroll.anchors.at(village));
}

// With Location 5, this gives 4 during the walk and 5 otherwise.
int VillagesMap_Widget::ReachedVillage() const { return Inventory::Instance().Location - (canScroll ? 0 : 1); }

}  // namespace Scripts
