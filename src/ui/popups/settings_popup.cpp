/*
 * Fills the settings window and puts its controls to work. Start gives the toggles their first
 * state, adds the handlers and page links, and writes the labels. The sound and music switches
 * work directly on SoundManager, which holds the volumes, and save after each change.
 */
#include "ui/popups/settings_popup.h"

#include "core/analytics/parameter_settings.h"
#include "ui/audio/sound_manager.h"
#include "ui/popups/web_pages.h"

namespace Scripts {

REGISTER_CLASS(Settings_Popup);

Ref<Settings_Popup> Settings_Popup::Initialize(Callback onHideComplete) {
    return CreateWithCallback<Settings_Popup>(std::move(onHideComplete));
}

// Runs once for a pooled instance, so a later showing has the toggles as they were last left and
// does not read the volumes again.
void Settings_Popup::Start() {
    SetUpToggles();
    SetUpLinks();
    closeButton->onClick.Add(this, &Popup::Hide);
    languageButton->onClick.Add(this, &Settings_Popup::UpdateLanguageButtonText);
    UpdateLanguageButtonText();
    deviceIdTextField->SetText("USER ID: " + ParameterSettings::GetUUID());
}

void Settings_Popup::SetUpToggles() {
    const auto& audio = SoundManager::Instance();
    // On only at exactly the initial volume: with an initial 0.8, a volume of 0.5 shows as off.
    // The exact comparison suits OnToggleSound, which assigns the initial value itself.
    soundToggle->Toggle(audio.soundVolume == audio.soundVolumeInitial);
    musicToggle->Toggle(audio.musicVolume == audio.musicVolumeInitial);
    raidNotificationToggle->Toggle(true);
    generalNotificationToggle->Toggle(true);

    // Added after the first states are set, so that filling in the window cannot change a volume
    // or save.
    soundToggle->onToggle.Add(this, &Settings_Popup::OnToggleSound);
    musicToggle->onToggle.Add(this, &Settings_Popup::OnToggleMusic);
    raidNotificationToggle->onToggle.Add(this, [](bool) { Log::Error("Toggle raid notification"); });
    generalNotificationToggle->onToggle.Add(this, [](bool) { Log::Error("Toggle general notification"); });
}

void Settings_Popup::SetUpLinks() const {
    // Link takes each address by value, so the handlers do not depend on `pages` later.
    const auto& pages = WebPages::Get();
    WebPages::Link(facebookButton, pages.facebookLink);
    WebPages::Link(instagramButton, pages.instagramLink);
    WebPages::Link(twitterButton, pages.twitterLink);
    WebPages::Link(youtubeButton, pages.youtubeLink);
    WebPages::Link(tutorialButton, pages.tutorialLink);
    WebPages::Link(supportlButton, pages.supportLink);
    WebPages::Link(privacyPolicyButton, pages.privacyPolicyLink);
    WebPages::Link(termsAndConditionsButton, pages.termsAndConditionsLink);
}

void Settings_Popup::OnToggleSound(bool state) {
    auto& audio = SoundManager::Instance();
    audio.soundVolume = state ? audio.soundVolumeInitial : 0;
    audio.SaveSettings();
}

void Settings_Popup::OnToggleMusic(bool state) {
    auto& audio = SoundManager::Instance();
    audio.musicVolume = state ? audio.musicVolumeInitial : 0;
    // The volume is set first, so that music which goes on is already at its restored level.
    state ? audio.ContinueCurrentMusic() : audio.StopCurrentMusic();
    audio.SaveSettings();
}

void Settings_Popup::UpdateLanguageButtonText() const { languageButtonTextField->SetText("English"); }

}  // namespace Scripts
