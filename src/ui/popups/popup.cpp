/*
 * Takes a popup from the pool to the screen and back. CreateFrom leaves the instance inactive,
 * with a clear background and its content at scale 0, and Show animates it in from there. Hide
 * plays the way out, returns the instance to the pool and completes `awaitHideSource`, on which
 * the waiters hang. A Hide that comes during the opening sets `isHideRequested`, which keeps the
 * opening's remaining steps from starting.
 */
#include "ui/popups/popup.h"

#include "core/analytics/analytics_collector.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(TablePopups);

Ref<Popup> Popup::CreateOfClass(const std::type_info& type) {
    Logger::Log("Run Task. Initialize() " + ClassNameOf(type));
    return CreateFrom(UIManager::GetPopupSource(type));
}

Ref<Popup> Popup::CreateFrom(const Ref<Popup>& source) {
    const auto popup = DynamicPool::Instance().Get(source, UIManager::Instance().PopupCanvas()->node);
    Log::Info(fmt::format("POPUP: Create {} ({})", source->node->name, source->ClassName()));
    popup->node->SetActive(false);
    popup->node->SetSizeDelta({0, 0});
    if (popup->background) {
        // Has to be read before the next line clears the colour. With a template at 0.6 the first
        // creation stores 0.6, and a reused instance, already above 0, keeps it.
        if (popup->alpha <= 0) popup->alpha = popup->background->color.a;
        popup->background->color = {0, 0, 0, 0};
    }
    if (popup->content) popup->content->SetLocalScale(0);
    popup->BeginShowing();
    Logger::Log("Run Task. Initialize(). " + popup->node->name);
    return popup;
}

bool Popup::IsAnyShown() {
    const auto popups = UIManager::Instance().PopupCanvas()->node->GetAllInChildren<Popup>();
    return std::ranges::any_of(popups, &Popup::IsShown);
}

// Whoever began to wait between Create and Show waits for that very showing.
void Popup::BeginShowing() {
    if (awaitHideSource.IsFinished()) awaitHideSource = {};
    isHideRequested = false;
}

Task<> Popup::Show() {
    Logger::Log("Popup. Show(). " + node->name);
    Report("Show");
    BeginShowing();
    isShowing = true;
    node->SetActive(true);
    openSoundKey.Play();

    // A copy, since the instance may be reused while this waits: the flag and the member then
    // belong to a later showing, but this one stays finished.
    const auto showing = awaitHideSource;
    const auto isClosed = [&] { return isHideRequested || showing.IsFinished(); };
    co_await OnShow();
    if (!isClosed()) co_await Animate(showTransition, alpha, 1);
    if (!isClosed()) co_await OnAfterShow();
}

Task<> Popup::Hide() {
    const auto showing = awaitHideSource;
    if (std::exchange(isHideRequested, true)) {
        co_await showing;
        co_return;
    }
    // If OnHide throws, the request is withdrawn and Hide can be called again. After a success the
    // flag stays set until the next showing begins.
    auto allowAnotherTry = Finally([this] { isHideRequested = false; });
    Report("Hide");
    co_await OnHide();
    allowAnotherTry.Dismiss();

    // A waiter may take this very instance from the pool again, so it hears last.
    fade.Kill(true);
    isShowing = false;
    DynamicPool::Instance().Return(this);
    showing.Complete();
}

Task<> Popup::OnHide() {
    closeSoundKey.Play();
    co_await Animate(hideTransition, 0, 0);
    // The local copy keeps the running function alive even if the callback sets `onHideComplete`
    // anew.
    if (const auto callback = onHideComplete) callback();
}

Task<> Popup::TaskToRun() {
    const auto appearing = Show();
    // Taken before the opening is awaited, as the popup may hide and be reused in the meantime.
    const auto hidden = WaitUntillHide();
    co_await appearing;
    co_await hidden;
}

void Popup::OnDestroy() { awaitHideSource.Cancel(); }

Tween Popup::Animate(const TweenTransition& transition, float backgroundAlpha, float contentScale) {
    fade.Kill();
    zoom.Kill();
    if (background) fade = transition.Fade(background, backgroundAlpha);
    if (content) zoom = transition.Scale(content, contentScale);
    return zoom;
}

void Popup::Report(std::string_view action) const {
    AnalyticsCollector::Instance().SendEvent(
        EventType::action,
        {{"name", fmt::format("{}{}", action, node->name)}, {"status", "begin"}, {"source", "Game"}});
}

}  // namespace Scripts
