#pragma once

#include "engine/base/event.h"
#include "engine/canvas/image.h"
#include "engine/controls/control.h"

namespace engine {

/// Raises `onClick`, and shows whether it is pressed or cannot be used. Every part of the look is optional.
class Button : public Control {
public:
    /// Shows the two sprites below in place of its own.
    Ref<Image> face;
    Sprite pressedSprite;
    Sprite disabledSprite;
    /// Sinks by `pressDepth` while pressed, and fades to `disabledAlpha` while the button cannot be used.
    Ref<Node> content;
    float pressDepth = 8;
    float disabledAlpha = 0.6f;
    FIELDS_AFTER(Control, face, pressedSprite, disabledSprite, content, pressDepth, disabledAlpha)

    Event<> onClick;

protected:
    void Activate() override { onClick(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    enum class Look { Normal, Pressed, Disabled };

    void Show(Look newLook);
    Sprite SpriteFor(Look of) const;

    Sprite normalSprite;
    Look look = Look::Normal;
};

}  // namespace engine
