/*
 * Plays the move to a newly reached village as one coroutine: the walk on the map, the wait for
 * the village to load, the caller's callback, then the village screen with its HUD hidden. Each of
 * these is awaited before the next begins. At the end either the slot machine follows or the gift
 * widget opens.
 */
#include "backend/state/village_gift.h"
#include "engine/particles/particle_system.h"
#include "village/building_manager.h"
#include "village/map/villages_map_widget.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

constexpr std::array kHudOfAscension{UIWidget::TopToolbar_Widget, UIWidget::BuildMenu_Button, UIWidget::Coins_Widget,
                                     UIWidget::User_Widget, UIWidget::ToolBarItems_Widget};

}  // namespace

Task<> VillagesMap_Widget::AscendAnimation(int lastVillage, std::function<Task<>()> onScreenSwitched) {
    const Ref screens(&UIManager::Instance());
    // Must be cleared before the map lays itself out: ReachedVillage then still names the old
    // village, so UpdatePath gives the new one a lock and hidden dots for WalkTo to reveal.
    canScroll = false;
    const auto allowScrolling = Finally([this] { canScroll = true; });
    co_await VillageHud::InsistOnScreen(UIScreen::VillagesMap);
    co_await WalkTo(lastVillage + 1);

    Log::Info("Start wait village loading");
    const auto loading = BuildingManager::Instance().NextVillageLoading;
    screens->ShowLoading(loading, 0);
    co_await loading;
    Log::Info("End village loading");

    Log::Info("Start onScreenSwitched");
    co_await onScreenSwitched();
    Log::Info("End onScreenSwitched");

    LockSwipeAndUI();
    co_await VillageHud::InsistOnScreen(UIScreen::Village, &LockSwipeAndUI);
    if (VillageGift::Gifts->empty()) {
        co_await GoOnToSlotMachine();
        UnlockSwipeAndUI();
    } else {
        // The swipe lock outlasts this coroutine here, since only the other branch calls
        // UnlockSwipeAndUI.
        screens->Enable(UIWidget::VillageGift_Widget);
    }
}

Task<> VillagesMap_Widget::WalkTo(int village) {
    // Held as separate references, since UpdatePath may clear `items` during the delays below.
    // `at` throws when the village has no icon in the current window.
    const auto icon = items.at(village).icon;
    const auto lock = items.at(village).lock;
    GlideTo(village, liftTransition);
    saturationTransition.To(icon, 0, 1, [icon](float value) { icon->saturation = value; });

    // Goes over a copy, because UpdatePath can replace `lastPath` during a delay. Ten dots at 0.2
    // seconds each take two seconds.
    for (const auto& dot : std::vector(lastPath)) {
        co_await Delay(pathAppairInterval);
        pathSound.Play();
        dot->node->SetActive(true);
    }

    lock->SetEnabled(false);
    if (const auto burst = lock->node->GetInChildren<ParticleSystem>()) burst->Play();
    unlockSound.Play();
    co_await Delay(endDelay);
}

Task<> VillagesMap_Widget::GoOnToSlotMachine() {
    return VillageHud::InsistOnScreen(UIScreen::Slotmachine, [] { (*BuildingManager::OnVillageSequenceCompleted)(); });
}

void VillagesMap_Widget::LockSwipeAndUI() {
    auto& screens = UIManager::Instance();
    screens.LockSwipe();
    for (const auto widget : kHudOfAscension) screens.Disable(widget);
    for (const auto widget : kHudOfAscension) UIManager::GetWidgetNode(widget)->SetActive(false);
}

void VillagesMap_Widget::UnlockSwipeAndUI() {
    auto& screens = UIManager::Instance();
    screens.UnlockSwipe();
    for (const auto widget : kHudOfAscension) {
        if (widget != UIWidget::User_Widget) screens.Enable(widget);
    }
}

}  // namespace Scripts
