/*
 * Plays the gift scene as one routine: the box drops, its rewards are shown, the box disappears
 * and the slot machine follows. OnShow locks the map and RunItemsRoutine unlocks it. DropBox
 * leaves the box in giftInstance, which ShowRewards animates and OnHide destroys.
 */
#include "village/completion/village_gift_widget.h"

#include "backend/inventory/inventory_update_task.h"
#include "backend/state/village_gift.h"
#include "core/logging/logger.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/tasks/combine.h"
#include "ui/controls/item_pointer.h"
#include "ui/motion/anim_event_catcher.h"
#include "ui/rewards/reward_popup.h"
#include "village/map/villages_map_widget.h"

namespace Scripts {
namespace {

/// The point of the village's plane that lies this far from the middle of the screen.
Vec3 GroundUnder(Vec2 offset) {
    const auto camera = Camera::Main();
    // ScreenToWorldPoint needs a distance from the camera as z; that of the world's origin is
    // taken.
    const float depth = camera->WorldToScreenPoint(Vec3(0)).z;
    return camera->ScreenToWorldPoint(Vec3(Screen::Size() / 2.0f + offset, depth));
}

}  // namespace

REGISTER_CLASS(VillageGift_Widget);

void VillageGift_Widget::OnShow() {
    VillagesMap_Widget::LockSwipeAndUI();
    RunItemsRoutine();
}

void VillageGift_Widget::OnHide() {
    if (giftInstance) Destroy(giftInstance->node);
}

Task<> VillageGift_Widget::RunItemsRoutine() {
    // A copy, so the list stays the same through all the waits.
    const auto gifts = *VillageGift::Gifts;
    const auto rewardPopup = Reward_Popup::Initialize(false, false);
    try {
        rewardPopup->Show();
        co_await DropBox();
        co_await ShowRewards(rewardPopup, gifts);
    } catch (const std::exception&) {
        // The server has paid already, so nothing but the show is lost.
        Logger::LogException(std::current_exception());
    }

    // Outside the try block, so a show that failed there still frees the map and moves the player
    // on.
    VillagesMap_Widget::UnlockSwipeAndUI();
    VillagesMap_Widget::GoOnToSlotMachine();
    rewardPopup->Hide();
}

Task<> VillageGift_Widget::DropBox() {
    // Removes a box left from an earlier drop.
    OnHide();
    const auto named = std::ranges::find(boxItems, *VillageGift::Box, &GiftBoxItem::name);
    // An empty boxItems makes at(0) throw, which RunItemsRoutine catches.
    giftInstance = Instantiate((named == boxItems.end() ? boxItems.at(0) : *named).boxTemplate);
    giftInstance->node->SetPosition(GroundUnder(boxScreenPosition.GetPoint(Screen::Size())) + boxWorldOffset);
    giftInstance->node->SetLocalEuler(boxRotation);

    // DropBox returns before the box has landed, so the handler holds its own copy of the
    // completion.
    const Completion<> opened;
    // Added before the clip starts, so the event can't be missed. The clip has to raise the
    // catcher's first action, as nothing else ends the wait.
    giftInstance->GetPointer<AnimEventCatcher>("this")->actions.at(0).action.Add(this, [opened] { opened.Complete(); });
    giftInstance->GetPointer<Animator>("this")->Play("Parachute");
    return opened.AsTask();
}

Task<> VillageGift_Widget::ShowRewards(Ref<Reward_Popup> rewardPopup, std::vector<Reward> gifts) {
    using enum InventoryFlags;
    // This brings the gift to the counters; the items that fly there credit nothing.
    InventoryUpdateTask::Update(spins | coins | petsExpElixirVolume | petsPremiumFoodPacksCount, true, true);
    // The items have to be loaded before RunItems shows them, and are released only once it has
    // ended.
    co_await WhenAll(Reward_Popup::LoadItems(gifts));
    rewardPopup->startPosition = itemsScreenPosition;
    co_await rewardPopup->RunItems(gifts, itemsSequenceDelay);
    Reward_Popup::UnloadItems(gifts);

    giftInstance->GetPointer<Animator>("this")->Play("Disappear");
    // Gives the clip time to play before the routine leads away from this scene, so it should be
    // no shorter than the clip.
    co_await Delay(boxDisappearDelay);
}

}  // namespace Scripts
