/*
 * Waits until a hatched pet is on show, takes away the ways off the screen, works through the
 * configured popups and then reports the lesson as finished. Each popup names a part of the
 * screen, which is resolved to a node and, where the player has to press it, a button. That part
 * is highlighted and pointed at until its button, or else the popup's own, is clicked. The popups
 * run strictly one after another because they share one finger and one set of highlights.
 */
#include "tutorial/pets/pet_intro_tutorial.h"

#include "backend/request_manager.h"
#include "core/async/button_awiter.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"
#include "village/pets/pet_progress.h"
#include "village/pets/pets_widget.h"

namespace Scripts {
namespace {

using PetHighlight = PetIntroTutorial::PopupData::HighlightType;

struct PetScreenPart {
    Ref<Node> node;
    /// What closes the popup; empty when its own button does.
    Ref<Button> button;
    /// A lesson that starts over may find the food eaten or the elixir drunk.
    bool isUsable = true;
};

// Resolved anew for every popup, because an earlier one may have used up the food or the elixir.
// Elixir is also unusable once the pet has reached its last level.
PetScreenPart PartOf(const Pets_Widget& screen, PetHighlight highlight) {
    const auto& inventory = Inventory::Instance();
    switch (highlight) {
        case PetHighlight::PremiumFeedButtonWithHighlight:
            return {screen.premFoodBtn->node, screen.premFoodBtn, inventory.PetsPremiumFoodPacksCount > 0};
        case PetHighlight::XPPotion:
            return {screen.expBtn->node, screen.expBtn,
                    inventory.PetsExpElixirVolume > 0 && !PetProgress::Of(*screen.ViewedPet()).IsLastLevel()};
        case PetHighlight::InfoButton: return {screen.infoPanelBtn->node, screen.infoPanelBtn};
        case PetHighlight::PetIconWithHighlight: return {screen.labelParent, nullptr};
        case PetHighlight::PetAbilityStats:
        case PetHighlight::PetAbilityWithHighlight: return {screen.abilityBack, nullptr};
        case PetHighlight::None: break;
    }
    // None, the default of PopupData, ends up here, so a popup without a chosen highlight ends the
    // lesson with an exception.
    throw std::invalid_argument(fmt::format("Unknow type for popup.highlight - {}", EnumName(highlight)));
}

}  // namespace

REGISTER_CLASS(PetIntroTutorial);

Task<> PetIntroTutorial::Process() {
    const auto screen = PetScreen();
    // The parts to explain show only beside a hatched pet.
    co_await WaitUntil([screen] {
        const auto& screens = UIManager::Instance();
        return screens.currentScreen == UIScreen::Pets && !screens.hasTransition && screen->ViewedPet()->isUnlocked;
    });
    KeepPlayerWithPet(true);
    auto locks = Finally([screen] {
        screen->EnableAllGraphic();
        KeepPlayerWithPet(false);
    });
    co_await UntilPetIsAtRest();

    for (const auto& popup : popups) co_await Explain(popup);

    // Released before the request, so that the player gets the controls back without waiting for
    // the server.
    locks.Release();
    co_await RequestManager::Instance().FinishTutorial(key);
}

Task<> PetIntroTutorial::Explain(PopupData popup) {
    Logger::Log("Show popup " + popup.popupTemplate->name);
    const auto screen = PetScreen();
    const auto part = PartOf(*screen, popup.highlight);
    // A popup that waits for a button the player cannot use might never close.
    if (!part.isUsable) co_return;

    TutorialManager::Instance().BeginElementHighlight(part.node);
    // The mask names this part alone and the empty one below names none; the guard in Process
    // brings everything back.
    screen->EnableGraphicByMask({part.node});
    auto finger = StartFinger(popup, part.node);
    const auto closesOn = [&part](const Ref<Node>& instance) {
        return part.button ? ButtonAwiter(part.button) : ClickOfFirstButton(instance);
    };
    // Closing the popup ends every highlight, including the one begun above for the part.
    co_await ShowPopupInner(popup.popupTemplate, UIManager::Instance().PopupCanvas()->node, popup.upscale,
                            popup.downscale, closesOn, true);
    finger.Release();

    screen->EnableGraphicByMask({});
    co_await UntilPetIsAtRest();
    co_await WaitFrames(2);
}

Guard PetIntroTutorial::StartFinger(const PopupData& popup, const Ref<Node>& part) {
    if (!popup.isPointingFinger) {
        return PointAt(part, popup.fingerTimeToFirstShow, popup.fingerTimeToShow, popup.fingerOffset,
                       popup.fingerAngle);
    }
    // Down, stay, back and a pause: the defaults give 2 * 0.33 + 0.5 + 0.33 = 1.49 seconds, so a
    // new move starts only after the last one has ended.
    const float period = 2 * popup.moveDuration + popup.waitOnPointDuration + popup.waitAwayDuration;
    return RepeatFinger(0, period, [popup, part] {
        RunFingerMove(part->Position(), popup.valueToMove, popup.moveDuration, popup.waitOnPointDuration,
                      popup.fingerOffset, popup.fingerAngle);
    });
}

}  // namespace Scripts
