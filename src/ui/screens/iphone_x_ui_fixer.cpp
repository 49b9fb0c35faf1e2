/*
 * Fits rectangles to the safe area through their anchors, at Start or as Add brings them in.
 */
#include "ui/screens/iphone_x_ui_fixer.h"

#include "engine/graphics/screen.h"

namespace Scripts {

REGISTER_CLASS(IPhoneXUIFixer);

void IPhoneXUIFixer::Add(const Ref<Node>& rect) {
    if (std::ranges::count(_safeAreasTransform, rect) > 0) return;
    _safeAreasTransform.push_back(rect);
    Apply(*rect);
}

void IPhoneXUIFixer::Start() {
    for (const auto& rect : _safeAreasTransform) {
        if (!rect) break;
        Apply(*rect);
    }
}

void IPhoneXUIFixer::Apply(Node& rect) {
    const Rect safe = Screen::SafeArea();
    // Anchors are fractions of the screen: a safe bottom of 60 on a height of 1200 gives 0.05.
    rect.SetAnchors(safe.min / Screen::Size(), safe.Max() / Screen::Size());
}

}  // namespace Scripts
