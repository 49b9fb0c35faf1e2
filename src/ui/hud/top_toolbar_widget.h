#pragma once

#include "engine/particles/particle_system.h"
#include "ui/widgets/widget.h"

namespace Scripts {

/// The strip above the village and the slot machine: stars, shields, and the menu and shop buttons.
class TopToolbar_Widget : public Widget {
public:
    Ref<Node> star;
    Ref<Label> starText;
    Ref<ParticleSystem> shine;
    /// A row for each shield cap. A row's icons are active while the player has that shield.
    Ref<Node> shieldsThreeParent;
    std::vector<Ref<Image>> shieldsThree;
    Ref<Node> shieldsFourParent;
    std::vector<Ref<Image>> shieldsFour;
    Ref<Node> shieldsFiveParent;
    std::vector<Ref<Image>> shieldsFive;
    TweenTransition showShieldIcon;
    float punchScale = 0.9f;
    float punchDuration = 0.5f;
    Ref<Button> menuButton;
    Ref<Image> menuButtonImage;
    Sprite menuSprite;
    Sprite hideMenuSprite;
    Ref<Label> notificationsText;
    Ref<Canvas> menuButtonCanvas;
    InGameSoundSource buildingStarAdd;
    Ref<Button> shopButton;
    FIELDS(star, starText, shine, shieldsThreeParent, shieldsThree, shieldsFourParent, shieldsFour, shieldsFiveParent,
           shieldsFive, showShieldIcon, punchScale, punchDuration, menuButton, menuButtonImage, menuSprite,
           hideMenuSprite, notificationsText, menuButtonCanvas, buildingStarAdd, shopButton)

    /// Raised whenever a badge of the side menu changes.
    static inline PerRun<Event<>> UpdateNotificationsNumber;

    /// From the menu button's release to the end of the switch that it asked for.
    bool isInTransition = false;

    void OnAwake() override;

    void SetInventoryStars(int amount, bool doShine);
    /// Shows the new count at once, while the star swells by `scaleRate`.
    void SetAnimatedStar(int starsTo, float scaleRate, float duration);
    bool IsStarFinished() const { return !starPunch; }

    void SetInventoryShields(int amount);
    /// Empty when the row is full.
    Ref<Node> GetFirstFreeShield() const;
    Task<> ShowAnimatedShieldIcon(Ref<Node> shieldObj);
    /// The middle of the shields, on the screen.
    Vec2 GetShieldsCapPos() const;

    /// Before the side menu opens, and after it has closed.
    void OnBeforeSwitch();
    void OnAfterSwitch();
    /// Shows the sum of the side menu's badges on the menu button.
    void SetUpNotifictions();
    /// Lifts the menu button above the open menu.
    void OverrideMenu(int order);
    void EndOverrideMenu();

protected:
    void Start() override;

private:
    const std::vector<Ref<Image>>& ShieldRow() const;
    void OnMenuButtonDown();
    Task<> OnMenuButtonUp();
    void SetMenuLook(bool open);

    Tween starPunch;
    bool isMenuOpen = false;
};

}  // namespace Scripts
