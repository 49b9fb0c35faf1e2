#pragma once

#include "ui/screens/ui_screen.h"
#include "ui/toolkit.h"

namespace Scripts {

class Popup;

/// Base of a component that gives the button on its node something to do.
class ClickTrigger : public Component {
protected:
    void Start() override;
    virtual void OnClick() = 0;
};

/// Switches to a screen.
class Button_Trigger : public ClickTrigger {
public:
    UIScreen target{};
    FIELDS(target)

protected:
    void OnClick() override;
};

/// Base of a side-menu entry that closes the menu and then opens something. Nothing opens when the menu stays.
class MenuPopupTrigger : public ClickTrigger {
protected:
    void OnClick() override;
    virtual Task<> OnSwitch() = 0;
};

class Settings_Trigger : public MenuPopupTrigger {
protected:
    Task<> OnSwitch() override;
};

/// Shows a popup template as it is.
class ShowPopupButton : public ClickTrigger {
public:
    Ref<Popup> popup;
    FIELDS(popup)

protected:
    void OnClick() override;
};

/// Goes back to the previous screen, while it is enabled.
class ButtonBack_Trigger : public Component {
public:
    /// The one on its own node when empty.
    Ref<Button> button;
    FIELDS(button)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
};

}  // namespace Scripts
