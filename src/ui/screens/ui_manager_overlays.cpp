/*
 * Shows two pooled overlays: a loading screen with a turning rotor, and a darkening fader.
 * ShowLoading counts the tasks that hold the loading screen, so the first raises it and the last
 * lowers it. BeginFader and EndFader share one fader instance, which ReturnFader gives back to the
 * pool with the template's colour restored.
 */
#include "core/assets/asset_manager.h"
#include "core/async/awaiters.h"
#include "core/pool/dynamic_pool.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {
constexpr float kOverlayFadeSeconds = 0.2f;
constexpr float kFaderFadeSeconds = 0.33f;
constexpr Vec2 kFaderOverhang{300, 300};
}  // namespace

Task<> UIManager::LoadOverlayTemplate() {
    loadingGroup = co_await AssetManager::Instance().LoadAssetTask<CanvasGroup>(loadingScreen, this);
}

Task<> UIManager::ShowLoading(Task<> task, float delay) {
    Log::Info("Show loading");
    co_await NextFrame();
    // A task that finishes within the delay shows nothing: with a delay of 0.5, one done after 0.3
    // seconds leaves at the check below.
    co_await Awaiters::DelaySeconds(delay);
    if (!loadingGroup) co_await LoadOverlayTemplate();
    if (task.IsFinished()) {
        Log::Info("Stop show loading screen - task completed");
        co_return;
    }

    // Two overlapping tasks take the count through 0, 1, 2, 1, 0, and only the steps from and to 0
    // touch the overlay. RaiseOverlay isn't awaited, because it keeps turning the rotor while the
    // task runs.
    if (loadingGroupActiveTasks++ == 0) RaiseOverlay(task);
    co_await WhenFinished(task);
    if (--loadingGroupActiveTasks == 0) LowerOverlay();
}

Task<> UIManager::RaiseOverlay(Task<> task) {
    loadingGroupInstance = DynamicPool::Instance().Get(loadingGroup, PopupCanvas()->node);
    loadingGroupInstance->node->SetSizeDelta({0, 0});
    TweenFade(loadingGroupInstance, 1, kOverlayFadeSeconds);

    const auto rotor = loadingGroupInstance->node->Find("Rotor");
    rotor->SetLocalAngle(0);
    while (rotor && task.IsRunning()) {
        rotor->SetLocalAngle(rotor->LocalAngle() - Time::Delta() * loadingRotationSpeed);
        co_await NextFrame();
    }
}

void UIManager::LowerOverlay() {
    // Emptying the member first lets a new loading screen take its own instance while this one,
    // held by the callback, fades out.
    if (const auto overlay = std::exchange(loadingGroupInstance, nullptr)) {
        KillTweens(overlay);
        TweenFade(overlay, 0, kOverlayFadeSeconds).OnComplete([overlay] { DynamicPool::Instance().Return(overlay); });
    }
    Log::Info("End loading");
}

void UIManager::BeginFader(float alpha, const std::optional<TweenTransition>& appear, const Ref<Node>& parent) {
    // A fader on its way out makes room at once, since the new caller may want another place and another darkness.
    if (faderFadeOut) ReturnFader();
    if (!darkscreenInstance) CreateFader(alpha, parent);

    darkscreenInstance->node->SetAsLastSibling();
    darkscreenInstance->node->SetSizeDelta(kFaderOverhang);
    if (!appear) return;
    KillTweens(darkscreenInstance);
    darkscreenInstance->color.a = 0;
    appear->Fade(darkscreenInstance, darkscreen->color.a);
}

void UIManager::CreateFader(float alpha, const Ref<Node>& parent) {
    darkscreenInstance = DynamicPool::Instance().Get(darkscreen, parent ? parent->Root() : PopupCanvas()->node);
    darkscreenInstance->color.a = 0;
    // An alpha of -1 stands for the template's own darkness.
    TweenFade(darkscreenInstance, alpha == -1 ? darkscreen->color.a : alpha, kFaderFadeSeconds);
}

Task<> UIManager::EndFader(std::optional<TweenTransition> disappear) {
    if (!darkscreenInstance) co_return;
    if (!disappear) {
        ReturnFader();
        co_return;
    }
    // A second caller during the fade waits for the tween already running instead of starting
    // another.
    if (!faderFadeOut) {
        KillTweens(darkscreenInstance);
        faderFadeOut = disappear->Fade(darkscreenInstance, 0).OnComplete(this, [this] { ReturnFader(); });
    }
    co_await faderFadeOut;
}

void UIManager::ReturnFader() {
    const auto fader = std::exchange(darkscreenInstance, nullptr);
    fader->color = darkscreen->color;
    DynamicPool::Instance().Return(fader);
    KillTweens(fader);
}

}  // namespace Scripts
