#pragma once

#include "tutorial/tutorial_behaviour.h"
#include "ui/audio/sound_source.h"

#include <optional>

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Scripts {

class ItemPointer;

/// Hands out the tutorials, and owns what they teach with: the finger, the highlights and the locks. It comes with the
/// Game scene and ends with the login.
class TutorialManager : public Component {
public:
    std::vector<std::shared_ptr<TutorialBehaviour>> _tutorials;
    Ref<Node> rectangleHighlight;
    /// Its parts are "this" and "FXParticleSystem".
    Ref<ItemPointer> finger;
    /// How the locked tool buttons slide back.
    TweenTransition show;
    /// A blink: fading in, staying, fading out.
    float fingerFadeOne = 0.3f, fingerFadeDelay = 0.3f, fingerFadeZero = 0.3f;
    InGameSoundSource popupOpenSound, popupCloseSound;
    FIELDS(_tutorials, rectangleHighlight, finger, show, fingerFadeOne, fingerFadeDelay, fingerFadeZero, popupOpenSound,
           popupCloseSound)

    /// Throws when there is none.
    static TutorialManager& Instance() { return **instance; }
    static bool hasInstance() { return static_cast<bool>(*instance); }
    static void DestroyInstance();

    /// The player has been shown the way to the slot machine.
    bool isFinishedMoveToSlots = false;
    /// A pet lesson keeps the carousel still.
    bool isActivePet = false;
    bool isActiveFriendsFromFB = false;

    /// A clone of the first tutorial of exactly that class; null when there is none.
    template <std::derived_from<TutorialBehaviour> T>
    std::shared_ptr<T> CreateTutorial() const {
        return std::static_pointer_cast<T>(CloneOfClass(typeid(T)));
    }

    /// Keeps a clone alive until CancelAllTutorials.
    void Enlist(std::shared_ptr<TutorialBehaviour> tutorial);
    void CancelAllTutorials();

    // The finger. It is reused until EndFinger, which every screen switch calls.

    /// At an anchored position; `useXUI` measures that from the safe area. Only a new finger takes the rotation.
    void BeginFinger(Vec2 position, float rotation, bool inPopupCanvas, bool useXUI);
    /// At a world position.
    void BeginFinger(Vec3 position, float rotation, bool inPopupCanvas, bool disableParticles);
    void BeginFingerAnim(const std::string& clipName, bool loop) const;
    /// Each of these two ends early, without an error, when the finger is put to another use or removed.
    Task<> BlinkFinger();
    /// Down by so many pixels, and back.
    Task<> MoveFinger(float valueToMove, float moveDuration, float waitDuration);
    void EndFinger();
    static Vec3 PixelsToWorld(Vec2 offset);

    // Highlights

    /// Lays the frame over an element, and yields the frame.
    Ref<Node> BeginRectangleHighlight(const Ref<Node>& element, const std::optional<TweenTransition>& appear = {});
    void EndRectangleHighlight(const std::optional<TweenTransition>& disappear = {});
    /// Darkens the element's canvas and lifts the element above it, and above those lifted before.
    void BeginElementHighlight(const Ref<Node>& element, const std::optional<TweenTransition>& appear = {});
    /// Ends them all.
    void EndElementHighlight(const std::optional<TweenTransition>& disappear = {});

    // Locks

    /// Takes away the menu, the shop and every swipe but those between the village and the slot machine.
    void DisableToolButtons();
    void EnableToolButtons();
    /// Keeps the pet carousel still, and hides its arrows.
    void DisableSwitchPetButtons() const;
    void EnableSwitchPetButtons() const;

protected:
    void Awake() override;
    void OnDestroy() override { CancelAllTutorials(); }

private:
    static constexpr int kFirstHighlightOrder = 20;

    struct HighlightedElementData {
        Ref<Canvas> canvas;
        bool isCreateCanvas = false;
    };

    std::shared_ptr<TutorialBehaviour> CloneOfClass(const std::type_info& type) const;
    void HintAtSlotMachine() const;
    /// True when the finger is new.
    bool TakeFinger(bool inPopupCanvas);
    Ref<Node> SafeAreaHolder(bool inPopupCanvas);
    CancellationToken InterruptFinger();

    static inline PerRun<Ref<TutorialManager>> instance;

    std::vector<std::shared_ptr<TutorialBehaviour>> tutorialTokens;
    Ref<ItemPointer> fingerInstance;
    CancellationSource fingerCt;
    Ref<Node> rootCanvasXUI, popupCanvasXUI;
    Ref<CanvasGroup> rectangleHighlightInstance;
    std::vector<HighlightedElementData> highlightedElements;
    int highlightSortingOrder = kFirstHighlightOrder;
    Vec2 normalPositionShopButton{0}, normalPositionMenuButton{0};
};

}  // namespace Scripts
