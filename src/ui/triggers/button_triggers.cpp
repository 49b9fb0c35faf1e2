/*
 * Connects button clicks to UIManager and to popups. ClickTrigger subscribes its OnClick at Start,
 * while ButtonBack_Trigger subscribes and unsubscribes as it is enabled and disabled. Menu entries
 * hand OnSwitch to SwitchScreenBack as a callback, so it runs after the walk back.
 */
#include "ui/triggers/button_triggers.h"

#include "core/logging/logger.h"
#include "ui/popups/settings_popup.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(Button_Trigger);
REGISTER_CLASS(Settings_Trigger);
REGISTER_CLASS(ShowPopupButton);
REGISTER_CLASS(ButtonBack_Trigger);

void ClickTrigger::Start() {
    if (const auto button = node->Get<Button>()) button->onClick.Add(this, &ClickTrigger::OnClick);
}

void Button_Trigger::OnClick() { UIManager::Instance().SwitchScreen(target); }

void MenuPopupTrigger::OnClick() {
    UIManager::Instance().SwitchScreenBack([self = Ref(this)] {
        // The walk may last many frames, in which the trigger can be destroyed, so the reference
        // is tested first.
        if (self) self->OnSwitch();
    });
}

Task<> Settings_Trigger::OnSwitch() { return Settings_Popup::Initialize()->Show(); }

void ShowPopupButton::OnClick() {
    Logger::Log("[ShowPopupButton] try show popup " + popup->node->name);
    Popup::Create(popup)->Show();
}

void ButtonBack_Trigger::OnEnable() {
    if (!button) button = node->Get<Button>();
    // Each enabling adds a subscription; without the removal in OnDisable, one click would be
    // handled several times.
    button->onClick.Add(this, &ButtonBack_Trigger::OnClick);
}

void ButtonBack_Trigger::OnDisable() {
    if (button) button->onClick.RemoveAll(this);
}

void ButtonBack_Trigger::OnClick() { UIManager::Instance().SwitchScreenBack(); }

}  // namespace Scripts
