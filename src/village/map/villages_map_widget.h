#pragma once

#include "engine/canvas/image.h"
#include "engine/input/pointer_handler.h"
#include "ui/audio/sound_source.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/widget.h"
#include "village/map/map_scroll.h"
#include "village/model/village_builder.h"

namespace Scripts {

struct SplineSegment2D;

/// All villages in a column, joined by a dotted path as far as the player has come. Only those near the one in view
/// exist. It also plays the walk to a new village.
class VillagesMap_Widget : public Widget, public PointerHandler {
public:
    Ref<Node> scrollContent;
    /// Holds the icons and the dots.
    Ref<Node> container;
    /// One tile of the background, repeated up the map.
    Ref<Node> cloudContaniner;
    Ref<Node> topClouds;
    Ref<Node> exitBtn;
    TweenTransition lockTransition;
    /// An icon with a label below it, a dot anchored at the container's bottom middle, and the lock on an icon.
    Ref<Image> itemTemplate;
    Ref<Image> pathBoxPreset;
    Ref<Image> lockTemplate;
    /// The distance between villages is these pixels plus this share of the screen's height.
    float vilageItemOffset = 0;
    float vilageItemScreensOffset = 0;
    /// Where the path to the first village starts.
    float outAnchorPos = 0;
    float outAnchorPosY = -80;
    float outAnchorTangent = 0;
    /// Dots for each dot's height of path.
    float pathDensity = 0.5f;
    float tangentScale = 0.8f;
    float dragFadePower = 0.1f;
    InGameSoundSource pathSound;
    InGameSoundSource unlockSound;
    float pathAppairInterval = 0.2f;
    TweenTransition liftTransition;
    TweenTransition saturationTransition;
    float endDelay = 3;
    FIELDS(scrollContent, container, cloudContaniner, topClouds, exitBtn, lockTransition, itemTemplate, pathBoxPreset,
           lockTemplate, vilageItemOffset, vilageItemScreensOffset, outAnchorPos, outAnchorPosY, outAnchorTangent,
           pathDensity, tangentScale, dragFadePower, pathSound, unlockSound, pathAppairInterval, liftTransition,
           saturationTransition, endDelay)

    /// Walks from `lastVillage` to the next, has `onScreenSwitched` build that, and shows it and its gift.
    Task<> AscendAnimation(int lastVillage, std::function<Task<>()> onScreenSwitched);

    /// Clear the HUD from a new village, and bring it back without the player's badge.
    static void LockSwipeAndUI();
    static void UnlockSwipeAndUI();
    /// Ends an ascension at the slot machine.
    static Task<> GoOnToSlotMachine();

    void OnAwake() override;
    void OnRootEnable() override;
    Task<> OnBeginBehaviour(Ref<UIBehaviour> behaviour) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    using Kind = VillageBuilder::VillageReference;
    struct Item {
        Ref<Image> icon;
        Ref<Image> lock;
    };

    void OnTransition(UIScreen from, UIScreen to, Ref<UIBehaviour> behaviour);
    float Position() const { return -scrollContent->AnchoredPosition().y; }
    void JumpTo(float position);
    void GlideTo(int village, const TweenTransition& transition);
    /// While the walk plays, the village that it starts from.
    int ReachedVillage() const;
    Task<> WalkTo(int village);

    void UpdatePath(int center);
    void AddIcon(int village);
    void LoadPictures();
    Task<> ShowPicture(Ref<Image> icon, int village);
    Vec2 CentreOf(int village) const;
    SplineSegment2D PathTo(int village) const;
    std::vector<Ref<Image>> GeneratePath(const SplineSegment2D& path);
    Ref<Image> Borrow(const Ref<Image>& source, const Ref<Node>& parent);

    MapScroll scroll;
    bool canScroll = true;
    std::vector<Ref<Image>> pool;
    std::map<int, Item> items;
    /// The hidden dots that lead to the first locked village.
    std::vector<Ref<Image>> lastPath;
};

}  // namespace Scripts
