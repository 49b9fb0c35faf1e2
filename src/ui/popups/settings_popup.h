/*
 * Holds the controls of the settings window and the methods that serve them. Start does the wiring
 * through SetUpToggles and SetUpLinks; after that the popup acts only on clicks and toggles. The
 * class keeps no settings of its own, since the volumes live in SoundManager.
 */
#pragma once

#include "ui/controls/ui_toggle.h"
#include "ui/popups/popup.h"

namespace Scripts {

/// The sound, music and notification switches, the player's id and the ways to the maker's pages.
class Settings_Popup : public Popup {
public:
    // Start uses all these controls without checking for null, so a template has to set every one.
    Ref<Button> closeButton;
    Ref<UIToggle> soundToggle;
    Ref<UIToggle> musicToggle;
    Ref<UIToggle> raidNotificationToggle;
    Ref<UIToggle> generalNotificationToggle;
    Ref<Button> languageButton;
    Ref<Label> languageButtonTextField;
    Ref<Button> facebookButton;
    Ref<Button> instagramButton;
    Ref<Button> twitterButton;
    Ref<Button> youtubeButton;
    Ref<Button> tutorialButton;
    Ref<Button> supportlButton;
    Ref<Button> privacyPolicyButton;
    Ref<Button> termsAndConditionsButton;
    Ref<Label> deviceIdTextField;
    FIELDS_AFTER(Popup, closeButton, soundToggle, musicToggle, raidNotificationToggle, generalNotificationToggle,
                 languageButton, languageButtonTextField, facebookButton, instagramButton, twitterButton, youtubeButton,
                 tutorialButton, supportlButton, privacyPolicyButton, termsAndConditionsButton, deviceIdTextField)

    static Ref<Settings_Popup> Initialize(Callback onHideComplete = {});

protected:
    void Start() override;

private:
    void SetUpToggles();
    void SetUpLinks() const;
    // These two save at once, so closing the popup has nothing left to store.
    void OnToggleSound(bool state);
    void OnToggleMusic(bool state);
    void UpdateLanguageButtonText() const;
};

}  // namespace Scripts
