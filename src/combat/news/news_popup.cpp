/*
 * Shows the shared news list as pooled rows and rebuilds them whenever a notice comes in.
 * Initialize fills the popup before it is shown, which also sorts the list, and OnShow then marks
 * the news as seen. That order matters, because the mark is taken from the first item.
 */
#include "combat/news/news_popup.h"

#include "backend/push/notify_payload.h"
#include "combat/news/news.h"
#include "combat/news/news_item.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "engine/controls/scroll_view.h"

namespace Scripts {
namespace {

constexpr float kNewsListMargin = 60;
constexpr double kHoldAtTopSeconds = 0.5;

/// The popup opens even when a part of it cannot be filled.
void LogNewsFailure(const std::function<void()>& step) {
    // Standard exceptions end here as a log entry, so the caller carries on.
    try {
        step();
    } catch (const std::exception& failure) {
        Logger::LogError(failure.what());
    }
}

}  // namespace

REGISTER_CLASS(News_Popup);
REGISTER_CLASS(News_Trigger);

Ref<News_Popup> News_Popup::Initialize(Callback onHideComplete) {
    const auto popup = CreateWithCallback<News_Popup>(std::move(onHideComplete));
    LogNewsFailure([&] { popup->UpdatePopup(); });
    return popup;
}

void News_Popup::Awake() {
    exitBtn->onClick.Add(this, &Popup::Hide);
    NotifyPayload::onReceiveNotififcation->Add(this, &News_Popup::UpdatePopup);
}

Task<> News_Popup::OnShow() {
    LogNewsFailure(News::SetNotificationsAsWatched);
    return {};
}

void News_Popup::UpdatePopup() {
    // The member list is emptied before the old rows go back to the pool, so none of them can be
    // returned twice.
    for (const auto& row : std::exchange(items, {})) DynamicPool::Instance().Return(row);
    auto& news = *News::NewsList;
    newsScrollview->SetActive(!news.empty());
    epmtyNews->SetActive(news.empty());
    if (news.empty()) return;

    // This sorts the shared list itself and not a copy, so its front is the newest item for other
    // users too.
    std::ranges::sort(news, std::greater(), &NewsItemResult::timestamp);
    for (const auto& item : news) {
        const auto source = std::ranges::find_if(
            itemTemplates, [&](const auto& row) { return item.eventType.find(row->eventType) != std::string::npos; });
        if (source == itemTemplates.end()) continue;
        items.emplace_back(DynamicPool::Instance().Get(*source, container))->SetItem(item);
    }
    // The height counts the rows made, not the news, since items without a template were skipped.
    // Three rows at the default height give 3 * 200 + 60 = 660.
    container->SetSize({container->Size().x, itemHeight * static_cast<float>(items.size()) + kNewsListMargin});
}

Task<> News_Popup::HoldAtTop() {
    const auto list = node->GetInChildren<ScrollView>(true);
    const double end = Time::Now() + kHoldAtTopSeconds;
    // The list is stopped and put back every frame, since a single reset could be undone by
    // movement that comes later in the half second.
    while (Time::Now() < end) {
        list->StopMovement();
        container->SetAnchoredPosition({0, 0});
        co_await NextFrame();
    }
}

}  // namespace Scripts
