/*
 * Moves the look of the slot machine between its widgets and a SlotSkin, in both directions.
 * ApplySkin writes a skin onto the machine and ApplyToSkin reads the machine back into a skin;
 * both go through ForEachSkinnedPart, so a part added to that list is applied and saved alike. The
 * pressed sprite and the overlays lie outside the list and need their own lines in both methods.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/controls/button.h"
#include "slots/reels/slots_manager.h"
#include "slots/reels/symbol_manager.h"
#include "slots/slot_machine_widget.h"
#include "slots/slot_skin.h"

namespace Scripts {

namespace {

/// Pairs each single part of a machine with its state in a skin.
void ForEachSkinnedPart(const SlotMachine_Widget& machine, SlotSkin& skin, const auto& visit) {
    visit(*machine.machineBG_Bottom_Back, skin.machineBG_Bottom_Back);
    visit(*machine.machineBG_Bottom_Front, skin.machineBG_Bottom_Front);
    visit(*machine.slotMachineImage, skin.machine);
    visit(*machine.winShieldImage, skin.winShield);
    visit(*machine.winText->node, skin.winAmount);
    visit(*machine.arrow, skin.arrow);
    visit(*machine.backBet, skin.backBet);
    visit(*machine.betRateImage, skin.betRate);
    visit(*machine.zandorImage, skin.zandor);
    // These two may be absent from a machine; the skin's state for them is then neither applied
    // nor overwritten.
    if (machine.zandorOffset) visit(*machine.zandorOffset, skin.zandorOffset);
    if (machine.zandorMask) visit(*machine.zandorMask, skin.zandorMask);
}

}  // namespace

void SlotMachine_Widget::ApplySkin(const std::shared_ptr<SlotSkin>& slotSkin) {
    ForEachSkinnedPart(*this, *slotSkin, [](auto& part, const auto& state) { state.ApplyTo(part); });
    betMultButton->pressedSprite = slotSkin->betRatePressed;

    for (const auto& overlay : overlaysRoot->Children()) DestroyImmediate(overlay);
    for (const auto& state : slotSkin->overlays) {
        const auto overlay = Node::Create("Overlay_" + state.sprite.Name(), overlaysRoot)->Add<Image>();
        overlay->node->layer = overlaysRoot->layer;
        // Keeps the overlay from catching presses meant for the controls beneath it.
        overlay->raycastTarget = false;
        state.ApplyTo(*overlay);
    }

    slotsManager->symbolManager->UpdateSymbolsSkin(slotSkin);
    slotsManager->InitReelsSymbols();
}

void SlotMachine_Widget::ApplyToSkin(SlotSkin& slotSkin) const {
    ForEachSkinnedPart(*this, slotSkin, [](const auto& part, auto& state) { state = SlotSkin::ImageState::Of(part); });
    slotSkin.betRatePressed = betMultButton->pressedSprite;
    // Without this, saving twice into the same skin would double its overlays.
    slotSkin.overlays.clear();
    for (const auto& overlay : overlaysRoot->GetAllInChildren<Image>(true)) {
        slotSkin.overlays.push_back(SlotSkin::ImageState::Of(*overlay));
    }
}

}  // namespace Scripts
