#pragma once

#include "ui/widgets/widget.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Scripts {

/// The toast that announces a raised bet. It shows and hides itself.
class AllWinsX_Widget : public Widget {
public:
    Ref<Node> scaleElement;
    Ref<CanvasGroup> fadeElement;
    Ref<Label> text;
    std::string textFormat = "All wins X {0}";
    float scaleFrom = 0.8f;
    float scaleTo = 1;
    float fadeDuration = 0.25f;
    float disappairDelay = 0.5f;
    FIELDS(scaleElement, fadeElement, text, textFormat, scaleFrom, scaleTo, fadeDuration, disappairDelay)

    void OnAwake() override;
    void OnShow() override;
    void OnRootDisable() override { EndRoutines(); }
    void EndRoutines();

private:
    Task<> Process(CancellationToken token);

    CancellationSource processToken;
    /// From the start of a show until it begins to fade.
    bool isHolding = false;
};

}  // namespace Scripts
