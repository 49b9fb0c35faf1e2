#pragma once

#include "ui/toolkit.h"

namespace Scripts {

class UIBehaviour;

/// A piece of a screen or of the HUD, which the screen manager creates once per login and shows and hides.
class Widget : public Component {
public:
    /// Runs OnAwake; a failure there is logged and does not stop the other widgets.
    void UIAwake();

    /// Once, on the inactive new instance. Widgets of this section and of later ones cannot be looked up yet.
    virtual void OnAwake() {}
    virtual void OnShow() { node->SetActive(true); }
    virtual void OnHide() { node->SetActive(false); }
    /// After its section has been activated.
    virtual void OnRootEnable() {}
    /// Before its section is deactivated.
    virtual void OnRootDisable() {}
    /// A screen transition waits for this before it shows the widget's section.
    virtual Task<> OnBeginBehaviour(Ref<UIBehaviour> /*behaviour*/) { return {}; }

    /// Empty when the widget is of another class.
    template <class T>
    Ref<T> As() {
        return Ref<Widget>(this).As<T>();
    }

    /// Lifts the widget out of its section's drawing order. The sections are at 0.
    void BeginOverrideSort(int order);
    void EndOverrideSort();
};

}  // namespace Scripts
