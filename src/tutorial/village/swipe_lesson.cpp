/*
 * Holds the life of one showing: BeginShowing takes two nodes from the pool, SlideFinger animates
 * one of them, and EndShowing cancels the waits before it returns both.
 */
#include "tutorial/village/swipe_lesson.h"

#include "core/pool/dynamic_pool.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"

namespace Scripts {

void SwipeLesson::BeginShowing() {
    isActiveTutorial = true;
    const auto canvas = UIManager::Instance().RootCanvasTransform;
    popupInstance = TakeFromPool(popupContent, canvas);
    fingerToMoveInstance = TakeFromPool(fingerToMove, canvas);
    fingerToMoveInstance->Get<Image>()->color.a = 0;
}

void SwipeLesson::EndShowing() {
    // Clearing the flag here makes a repeated call harmless, so the nodes go back to the pool
    // once.
    if (!std::exchange(isActiveTutorial, false)) return;
    showing.Cancel();
    for (const auto& instance : {popupInstance, fingerToMoveInstance}) {
        KillNodeTweens(instance);
        DynamicPool::Instance().Return(instance);
    }
}

Task<> SwipeLesson::SlideFinger(float fromY, float toY) {
    const auto glove = fingerToMoveInstance->Get<Image>();
    KillTweens(fingerToMoveInstance);
    fingerToMoveInstance->SetAnchoredPosition({fingerToMove->AnchoredPosition().x, fromY});
    co_await Play(fingerShowTransition.Fade(glove, 1));
    fingerMoveTransition.SlideY(fingerToMoveInstance, toY);
    // The move is not awaited, so that the fade can overlap its end: a move of 1.5 seconds and a
    // fade of 0.3 give a wait of 1.2.
    co_await Pause(fingerMoveTransition.duration - fingerHideTransition.duration);
    co_await Play(fingerHideTransition.Fade(glove, 0));
}

}  // namespace Scripts
