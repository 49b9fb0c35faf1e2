#pragma once

#include "backend/records/pets.h"
#include "core/records/players.h"
#include "engine/graphics/camera.h"
#include "ui/popups/popup.h"
#include "ui/widgets/ui_widget.h"

namespace Scripts {

class PetVisuals;

struct FriendVillage {
    PublicInventory village;
    /// Its id is empty when the friend has none.
    PetState pet;
};

/// Shows a friend's village in place of the player's own, under a header with the way back.
class Visit_Popup : public Popup {
public:
    /// From the departure until the player's own screen is whole again, or the visit has ended in any other way.
    /// Meanwhile screens cannot be switched and nothing redraws the player's village.
    static inline PerRun<bool> IsShowing;

    /// The first wipe grows over the screen; the second covers it at size 0 and opens as it grows.
    Ref<Node> fade_0, fade_1;
    /// A still of the friend's village, behind which the player's own comes back.
    Ref<Image> screenshot;
    Ref<Node> clouds, userRoot;
    Ref<Image> userIcon;
    Ref<Label> userName;
    /// {0} is the friend's name.
    std::string userNameText;
    Ref<Button> backButton;
    Ref<PetVisuals> petVisuals;
    Ref<Node> petRoot;
    TweenTransition toolbarShowHideTransition, backgroundFadeTransition;
    /// The journey takes at least this long.
    float switchDelay = 1;
    /// Of both wipes together.
    float switchDuration = 0.2f;
    TweenTransition userRootAppearTransition, userRootDisappearTransition, screenHideTransition;
    InGameSoundSource returnSound;
    FIELDS_AFTER(Popup, fade_0, fade_1, screenshot, clouds, userRoot, userIcon, userName, userNameText, backButton,
                 petVisuals, petRoot, toolbarShowHideTransition, backgroundFadeTransition, switchDelay, switchDuration,
                 userRootAppearTransition, userRootDisappearTransition, screenHideTransition, returnSound)

    static Ref<Visit_Popup> Initialize(Callback onHideComplete = {}) {
        return CreateWithCallback<Visit_Popup>(std::move(onHideComplete));
    }

    /// The whole visit. It ends once the way back has begun, which leads to the friends list. A visit that fails takes
    /// that same way back.
    Task<> Process(Task<FriendVillage> villageLoading);

protected:
    void Awake() override;
    Task<> OnHide() override { return {}; }

private:
    Task<> LoadHeaderPicture(Task<FriendVillage> villageLoading);
    Task<> Depart();
    Task<> Arrive(FriendVillage host);
    void HideOwnWidgets();
    Task<> StayUntilBackClicked(std::string name);
    Task<> SwitchScreenBack();
    Task<> FinishReturn(Guard showing);
    Task<> SlideStillAway();

    std::vector<UIWidget> hiddenWidgets;
    bool _backClicked = false;
};

}  // namespace Scripts
