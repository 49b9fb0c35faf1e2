#pragma once

#include "core/order/task_to_run.h"
#include "core/tables/table.h"
#include "ui/toolkit.h"

namespace Scripts {

/// A modal window: created from the pool, filled, shown, and back in the pool once it has hidden.
///
/// Instances are reused, so Awake and Start run once for many showings.
class Popup : public Component, public ITaskToRun {
public:
    using Callback = std::function<void()>;

    InGameSoundSource openSoundKey{"sfx_common_popup_open"};
    InGameSoundSource closeSoundKey{"sfx_common_popup_close"};
    /// Dims the screen; optional.
    Ref<Image> background;
    /// Grows from nothing and shrinks away; optional.
    Ref<Node> content;
    TweenTransition showTransition;
    TweenTransition hideTransition;
    /// How dark the background gets; at 0, as dark as the template has it.
    float alpha = 0;
    /// Its turn in the queue of start-up popups.
    TypeOrder order{};
    FIELDS(openSoundKey, closeSoundKey, background, content, showTransition, hideTransition, alpha, order)

    /// Run by the base OnHide. It stays with the pooled instance until it is set again.
    Callback onHideComplete;

    /// An inactive instance of the class's row in the popup table.
    template <std::derived_from<Popup> T>
    static Ref<T> Create() {
        return CreateOfClass(typeid(T)).template As<T>();
    }

    template <std::derived_from<Popup> T>
    static Ref<T> Create(const Ref<T>& source) {
        return CreateFrom(source).template As<T>();
    }

    /// Finishes when the popup is fully shown.
    Task<> Show();
    /// Finishes when the popup is back in the pool. A second call for one showing only waits for the first.
    Task<> Hide();
    Task<> WaitUntillHide() const { return awaitHideSource.AsTask(); }

    bool IsShown() const { return isShowing; }
    /// Whether any popup is shown, or still on its way out.
    static bool IsAnyShown();
    /// From a call to Hide, while it plays and after, until the popup is shown again.
    bool IsHideRequested() const { return isHideRequested; }
    /// Popups queue in OrderedExecution, not here.
    static bool HasElementsInQueue() { return false; }

    Task<> TaskToRun() override;
    TypeOrder Order() const override { return order; }

protected:
    /// The usual body of a popup's static Initialize.
    template <std::derived_from<Popup> T>
    static Ref<T> CreateWithCallback(Callback onHideComplete) {
        const auto popup = Create<T>();
        popup->onHideComplete = std::move(onHideComplete);
        return popup;
    }

    /// On the active popup, before it fades and grows in.
    virtual Task<> OnShow() { return {}; }
    virtual Task<> OnAfterShow() { return {}; }
    /// The close sound, the way out and `onHideComplete`.
    virtual Task<> OnHide();

    /// Cancels those who wait for the popup to hide.
    void OnDestroy() override;

private:
    static Ref<Popup> CreateOfClass(const std::type_info& type);
    static Ref<Popup> CreateFrom(const Ref<Popup>& source);

    void BeginShowing();
    void Report(std::string_view action) const;
    /// Replaces the animation under way, and yields the content's part of the new one.
    Tween Animate(const TweenTransition& transition, float backgroundAlpha, float contentScale);

    Completion<> awaitHideSource;
    Tween fade;
    Tween zoom;
    bool isShowing = false;
    bool isHideRequested = false;
};

/// One template for each class of popup.
class TablePopups : public TypeTable<Popup> {};

}  // namespace Scripts
