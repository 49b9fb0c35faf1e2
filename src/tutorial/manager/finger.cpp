/*
 * Manages the one tutorial finger, which is borrowed from a pool, placed, animated and handed
 * back. Both BeginFinger overloads reuse a finger that is already out. BlinkFinger and MoveFinger
 * first interrupt whatever animation is running, then play their own in two halves. They and
 * BeginFingerAnim use the finger unchecked, so a BeginFinger must come first.
 */
#include "core/pool/dynamic_pool.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "tutorial/tutorial_manager.h"
#include "ui/controls/item_pointer.h"
#include "ui/screens/iphone_x_ui_fixer.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"

namespace Scripts {
namespace {

Ref<Node> FingerCanvas(bool inPopupCanvas) {
    auto& screens = UIManager::Instance();
    return inPopupCanvas ? screens.PopupCanvas()->node : screens.RootCanvasTransform;
}

}  // namespace

// Taking the difference of two converted points turns a pixel offset into a world offset, with the
// camera's own position cancelled out.
Vec3 TutorialManager::PixelsToWorld(Vec2 offset) {
    const auto camera = Camera::Main();
    return camera->ScreenToWorldPoint(Vec3(offset, 0)) - camera->ScreenToWorldPoint(Vec3(0));
}

// True only when a finger was newly taken. One that is already out stays under its present parent,
// whatever canvas is asked for.
bool TutorialManager::TakeFinger(bool inPopupCanvas) {
    if (fingerInstance) return false;
    fingerInstance = DynamicPool::Instance().Get(finger, FingerCanvas(inPopupCanvas));
    fingerInstance->node->name = finger->node->name;
    fingerInstance->node->SetAsLastSibling();
    return true;
}

Ref<Node> TutorialManager::SafeAreaHolder(bool inPopupCanvas) {
    // A reference, so that the holder created below is stored in the member and reused by later
    // calls for the same canvas.
    auto& holder = inPopupCanvas ? popupCanvasXUI : rootCanvasXUI;
    if (!holder) {
        holder = Node::Create("FingerXUI", FingerCanvas(inPopupCanvas));
        UIManager::Instance().XUIFixer->Add(holder);
    }
    return holder;
}

void TutorialManager::BeginFinger(Vec2 position, float rotation, bool inPopupCanvas, bool useXUI) {
    if (TakeFinger(inPopupCanvas)) fingerInstance->node->SetLocalAngle(rotation);
    // The parent is changed before the position is set, since an anchored position is relative to
    // the parent.
    if (useXUI) fingerInstance->node->SetParent(SafeAreaHolder(inPopupCanvas));
    fingerInstance->GetPointer<Node>("this")->SetAnchoredPosition(position);
}

void TutorialManager::BeginFinger(Vec3 position, float rotation, bool inPopupCanvas, bool disableParticles) {
    TakeFinger(inPopupCanvas);
    fingerInstance->node->SetPosition(position);
    fingerInstance->node->SetLocalAngle(rotation);
    fingerInstance->GetPointer<Node>("FXParticleSystem")->SetActive(!disableParticles);
}

void TutorialManager::BeginFingerAnim(const std::string& clipName, bool loop) const {
    fingerInstance->node->GetInChildren<Animator>()->Play(clipName, {.loop = loop});
}

// The caller keeps the new token and checks it between its tweens, to learn whether a later
// animation has taken over.
CancellationToken TutorialManager::InterruptFinger() {
    auto token = fingerCt.Restart();
    if (fingerInstance) KillNodeTweens(fingerInstance->node);
    return token;
}

Task<> TutorialManager::BlinkFinger() {
    const auto token = InterruptFinger();
    const auto opacity = fingerInstance->node->Get<CanvasGroup>();
    opacity->alpha = 0;
    BeginFingerAnim("Click_Whole", false);
    co_await TweenFade(opacity, 1, fingerFadeOne);
    // Without the check, an interrupted blink would go on to fade out a finger that now belongs to
    // another animation.
    if (!token.IsCancelled()) co_await TweenFade(opacity, 0, fingerFadeZero).SetDelay(fingerFadeDelay);
}

Task<> TutorialManager::MoveFinger(float valueToMove, float moveDuration, float waitDuration) {
    const auto token = InterruptFinger();
    const auto moved = fingerInstance->node;
    moved->Get<CanvasGroup>()->alpha = 1;
    const Vec3 start = moved->Position();
    // A value of 100 means 100 pixels down, turned along with the parent if that is rotated.
    const Vec3 point = start + moved->Parent()->Rotation() * PixelsToWorld({0, -valueToMove});
    co_await TweenMove(moved, point, moveDuration);
    if (!token.IsCancelled()) co_await TweenMove(moved, start, moveDuration).SetDelay(waitDuration);
}

void TutorialManager::EndFinger() {
    InterruptFinger();
    const auto leaving = std::exchange(fingerInstance, nullptr);
    if (!leaving) return;
    // The world-position overload may have switched the particles off, and the other one does not
    // touch them, so they are restored before the finger returns to the pool.
    leaving->GetPointer<Node>("FXParticleSystem")->SetActive(true);
    DynamicPool::Instance().Return(leaving);
}

}  // namespace Scripts
