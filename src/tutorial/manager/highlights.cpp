/*
 * Highlights elements in two ways: with a pooled frame laid over an area, and with canvases that
 * raise elements by sorting order while a fader is up. There is one current frame, which is moved
 * when begun again. Raised elements collect in highlightedElements until EndElementHighlight
 * lowers them all together.
 */
#include "core/pool/dynamic_pool.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"

namespace Scripts {

Ref<Node> TutorialManager::BeginRectangleHighlight(const Ref<Node>& element,
                                                   const std::optional<TweenTransition>& appear) {
    if (!rectangleHighlightInstance) {
        const auto canvas = UIManager::Instance().PopupCanvas()->node;
        rectangleHighlightInstance = DynamicPool::Instance().Get(rectangleHighlight, canvas)->Get<CanvasGroup>();
    }
    auto frame = rectangleHighlightInstance->node;
    frame->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    frame->SetPosition(element->ToWorld(Vec3(element->LocalRect().Center(), 0)));
    // With both anchors at one point the size delta is the whole size, so an element of 300 by 80
    // gets a frame of 300 by 80.
    frame->SetSizeDelta(element->Size());

    // A fade still running on a reused frame would overwrite the alpha set next.
    KillTweens(rectangleHighlightInstance);
    rectangleHighlightInstance->alpha = appear ? 0 : 1;
    if (appear) appear->Fade(rectangleHighlightInstance, 1);
    return frame;
}

void TutorialManager::EndRectangleHighlight(const std::optional<TweenTransition>& disappear) {
    // The member is emptied first, so a highlight begun during the fade takes another frame and
    // leaves this one to finish.
    const auto frame = std::exchange(rectangleHighlightInstance, nullptr);
    if (!frame) return;
    KillTweens(frame);
    if (!disappear) return DynamicPool::Instance().Return(frame);
    disappear->Fade(frame, 0).OnComplete([frame] { DynamicPool::Instance().Return(frame); });
}

void TutorialManager::BeginElementHighlight(const Ref<Node>& element, const std::optional<TweenTransition>& appear) {
    // Asked before GetOrAdd, after which there is always a canvas. Only canvases added here are
    // destroyed later.
    const bool isCreateCanvas = !element->Get<Canvas>();
    const auto canvas = element->GetOrAdd<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = highlightSortingOrder++;
    highlightedElements.push_back({canvas, isCreateCanvas});
    UIManager::Instance().BeginFader(-1, appear, element);
}

void TutorialManager::EndElementHighlight(const std::optional<TweenTransition>& disappear) {
    for (const auto& [canvas, isCreateCanvas] : std::exchange(highlightedElements, {})) {
        // An element that was highlighted twice is listed twice, and its added canvas is already
        // gone at the second entry.
        if (!canvas) continue;
        canvas->overrideSorting = false;
        // At once, since the next highlight may be of the same element.
        if (isCreateCanvas) DestroyImmediate(canvas);
    }
    highlightSortingOrder = kFirstHighlightOrder;
    UIManager::Instance().EndFader(disappear);
}

}  // namespace Scripts
