#pragma once

#include "core/order/run_types_order.h"
#include "ui/screens/iphone_x_ui_fixer.h"
#include "ui/screens/screen_graph.h"

namespace Scripts {

class Popup;
class TablePopups;

/// Owns the canvases, the sections and their widgets, and takes the player from screen to screen.
///
/// It exists from the login scene on, where it serves popups only; Prepere builds the rest in the game scene.
class UIManager : public Component {
public:
    using Section = CompositionRoot::Items;

    /// Names a class of the popup table in authored data.
    struct PopupSelector {
        std::string serializedType;
        FIELDS(serializedType)

        /// Null, with a logged error, when the table has no such class.
        const std::type_info* Value() const;
    };

    /// The sections shown, and the screen that is current, once the interface is prepared.
    std::vector<Section> home;
    UIScreen homeScreen = UIScreen::Slotmachine;
    std::shared_ptr<RunTypesOrder> runTypesOrder;
    std::shared_ptr<TableSections> compositionRoots;
    std::shared_ptr<TablePopups> popups;
    std::shared_ptr<ScreenGraph> transitions;
    /// The character waves at a player who comes to the village from one of these.
    std::vector<UIScreen> waveAnimationTriggers;
    Ref<Canvas> rootCanvasSource;
    Ref<Canvas> popupCanvasSource;
    Ref<Canvas> screenBlockerSource;
    AssetReference loadingScreen;
    /// Degrees a second.
    float loadingRotationSpeed = 0;
    Ref<Image> darkscreen;
    Ref<Node> fxTest;
    bool initAtStart = true;
    FIELDS(home, homeScreen, runTypesOrder, compositionRoots, popups, transitions, waveAnimationTriggers,
           rootCanvasSource, popupCanvasSource, screenBlockerSource, loadingScreen, loadingRotationSpeed, darkscreen,
           fxTest, initAtStart)

    /// Throws when there is none. To keep it across a wait, hold a Ref.
    static UIManager& Instance() { return **instance; }
    static bool hasInstance() { return static_cast<bool>(*instance); }
    static void DestroyInstance();

    /// The size that the root canvas is laid out for.
    static inline PerRun<Vec2> Resolution;
    /// The village result waits for it.
    static inline PerRun<bool> WasPopupsCheck;
    bool needPopupCheckAtLoaded = true;

    /// Builds the canvases, sections and widgets, and shows the home screen.
    Task<> Prepere();

    // Canvases

    Ref<Canvas> RootCanvas;
    Ref<Node> RootCanvasTransform;
    Ref<CanvasScaler> RootScaler;
    Ref<IPhoneXUIFixer> XUIFixer;

    /// It goes with the scene and is made anew when needed.
    Ref<Canvas> PopupCanvas();
    /// Throws for a class that is not in the popup table.
    static Ref<Popup> GetPopupSource(const std::type_info& type);

    // Sections and widgets. Those that are not registered are ignored.

    std::map<Section, std::shared_ptr<CompositionRoot>> Roots;
    std::map<UIWidget, std::shared_ptr<WidgetItem>> Widgets;

    /// How features reach each other. Empty while there is no such widget, or no manager.
    template <class T>
    static Ref<T> GetWidget(UIWidget id) {
        const auto* entry = FindEntry(id);
        return entry ? entry->widget.As<T>() : nullptr;
    }
    static Ref<Node> GetWidgetNode(UIWidget id);

    void Enable(Section section);
    void Disable(Section section);
    void Enable(UIWidget id);
    void Disable(UIWidget id);
    void EnableInteraction(Section section) { SetInteraction(section, true); }
    void DisableInteraction(Section section) { SetInteraction(section, false); }
    Task<> Instantiate(Section section);
    void Destroy(Section section);

    /// Puts the section at `from` and slides it to `to`.
    Tween RootTransition(Section section, Vec2 from, Vec2 to, const TweenTransition& transition);
    Tween WidgetTransition(UIWidget id, Vec2 from, Vec2 to, const TweenTransition& transition);
    Tween WidgetTransition(UIWidget id, Vec2 to, const TweenTransition& transition);
    Tween WidgetTransition(UIWidget id, Vec2 offset, float duration, Ease ease);
    /// The transition's curve has to end at 0 for the widgets to end where they were.
    void ShakeHorizontal(const TweenTransition& transition, float power, const std::vector<UIWidget>& ids);

    // Screens

    UIScreen currentScreen = UIScreen::Village;
    /// What SwitchScreen was last asked for.
    UIScreen target = UIScreen::Village;
    /// Where the latest edge started, unless that was the village result.
    UIScreen lastScreen = UIScreen::Village;
    bool hasTransition = false;

    /// Both are raised once for every edge walked.
    Event<UIScreen, UIScreen, Ref<UIBehaviour>> OnScreenSwitchBegin;
    Event<UIScreen, UIScreen> OnScreenSwitchComplete;

    /// Walks the shortest chain of edges to a screen, and yields whether the player is there afterwards. A switch is
    /// refused while another is under way or the game is busy. `onComplete` runs only at the end of a walk, so a flow
    /// that has to go on either way awaits the task.
    Task<bool> SwitchScreenTask(UIScreen screen, std::function<void()> onComplete = {}, bool waitForTransition = false);
    /// The same for a move of the player's own, which tutorials react to.
    Task<bool> SwitchScreen(UIScreen screen, std::function<void()> onComplete = {});
    Task<bool> SwitchScreenBack(std::function<void()> onComplete = {});

    Vec3 villageCamPos{0};
    Vec3 slotmachineCamPos{0};
    void CameraToVillage() const;
    void CameraToSlotmachine() const;

    // Keeping the player waiting. Locks are not counted: one unlock undoes them all.

    void LockSwipe() const;
    void UnlockSwipe() const;
    /// Swallows all input but that of popups.
    void LockScreen() const { screenBlockerCanvas->node->SetActive(true); }
    void UnlockScreen() const { screenBlockerCanvas->node->SetActive(false); }

    /// Shows the loading overlay while the task runs, unless it ends within `delay` seconds. Calls share one overlay.
    Task<> ShowLoading(Task<> task, float delay = 0);

    /// Darkens and blocks the whole canvas that `parent` is on, or else the popup canvas. An alpha of -1 is the
    /// template's own; at 0 the fader only blocks.
    void BeginFader(float alpha = -1, const std::optional<TweenTransition>& appear = {}, const Ref<Node>& parent = {});
    Task<> EndFader(std::optional<TweenTransition> disappear = {});
    /// Until the fader has faded out.
    bool IsFaderShown() const { return static_cast<bool>(darkscreenInstance); }

    /// Plays `fxTest`, for the debug panel.
    void TestFX() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static const WidgetItem* FindEntry(UIWidget id);
    CompositionRoot* FindInstanced(Section section) const;
    void SetInteraction(Section section, bool isAllowed);

    void CreateCanvases();
    Task<> LoadOverlayTemplate();
    Task<> CreateSections();
    void PlaceCamera();

    UIScreen MenuOfCurrentSide(UIScreen screen) const;
    bool MayLeaveFor(UIScreen screen) const;
    Task<> GoPath(std::vector<Transition> path, std::function<void()> onComplete);

    Task<> RaiseOverlay(Task<> task);
    void LowerOverlay();
    void CreateFader(float alpha, const Ref<Node>& parent);
    void ReturnFader();

    static inline PerRun<Ref<UIManager>> instance;

    /// This login's copies of `compositionRoots`.
    std::vector<std::shared_ptr<CompositionRoot>> sections;
    Ref<Canvas> popupCanvas;
    Ref<Canvas> screenBlockerCanvas;
    Ref<CanvasGroup> loadingGroup;
    Ref<CanvasGroup> loadingGroupInstance;
    int loadingGroupActiveTasks = 0;
    Ref<Image> darkscreenInstance;
    Tween faderFadeOut;
};

}  // namespace Scripts
