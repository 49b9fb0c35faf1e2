/*
 * Carries one run from its wait to its end. InitializeAndWait launches at once or sets a timer
 * that, when it runs out, makes the manager refresh; the schedule then offers the record again and
 * the run launches. Launch puts the main countdown in Timer, and its end removes the button and
 * raises OnRunEnd, then OnBehaviourEnd. Timer serves both phases, and IsWasLaunched tells them
 * apart. Reward mania keeps a timer of its own, and a preference remembers the run that was last
 * opened.
 */
#include "slots/events/game_event_behaviour.h"

#include <charconv>

#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "slots/events/event_popup.h"
#include "slots/events/game_event_settings.h"
#include "slots/slot_machine_widget.h"
#include "ui/hooks.h"
#include "ui/hud/tool_bar_items_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {
namespace {

/// Lets the server's clock pass the start too, before it is asked for the record.
constexpr std::int64_t kSecondsPastEventStart = 2;

std::int64_t SecondsUntilServerTime(std::int64_t timestamp) { return timestamp - Inventory::GetCurrentTime(); }

void ReplaceTimer(Ref<MBTimer>& timer, std::string name) {
    MBTimer::Discard(timer);
    timer = MBTimer::CreateNew(std::move(name));
}

Ref<ToolBarItems_Widget> EventToolbar() {
    return UIManager::GetWidget<ToolBarItems_Widget>(UIWidget::ToolBarItems_Widget);
}

}  // namespace

void GameEventBehaviour::SetData(std::shared_ptr<IToolBarData> data) {
    // The cast yields null for data that is not a GameEvent, and the null is passed on.
    SetEventData(std::dynamic_pointer_cast<GameEvent>(data));
}

void GameEventBehaviour::InitializeAndWait(std::shared_ptr<GameEvent> data) {
    SetEventData(std::move(data));
    // The same waiting run may be offered a record again at each refresh, so the earlier wait goes
    // before a new one is set.
    MBTimer::Discard(Timer);
    const auto event = EventData();
    // A start 100 seconds ahead gives a timer of 102 seconds; a start that is now or past gives 0
    // or less, and the run launches without waiting.
    const auto wait = SecondsUntilServerTime(event->startDateTs);
    if (wait <= 0) {
        Logger::Log("EVENT: Start event immediately " + event->name);
        return RunEvent();
    }
    Logger::Log("EVENT: Wait for start event " + event->name);
    Timer = MBTimer::CreateNew("Wait for start event " + event->name);
    Timer->OnEndTimer.Add(this, &GameEventBehaviour::OnStartTimerEnd);
    Timer->Launch(wait + kSecondsPastEventStart);
}

void GameEventBehaviour::OnStartTimerEnd() {
    Logger::Log("EVENT: Start event " + EventData()->name);
    // The run is not launched yet, so this only discards the wait. The launch comes from the
    // refresh below, when the schedule offers this behaviour the head of its list.
    KillTimer();
    (*GameEventSettings::Instance)->GetAndSetupEvents();
}

void GameEventBehaviour::RunEvent() { Launch(true); }

void GameEventBehaviour::Launch(bool hasAnythingToPlay) {
    Logger::Log("EVENT: Start InitializeBehaviour() " + ClassName());
    const auto event = EventData();
    const auto badgeSide = ParseEnum<ToolBarItemSide>(event->uiBadgeSide);
    // Tested before IsWasLaunched is set: after a throw the next refresh still finds an unlaunched
    // run and offers it a record again.
    if (!badgeSide) throw std::invalid_argument(fmt::format("The toolbar has no side \"{}\"", event->uiBadgeSide));
    side = *badgeSide;
    IsWasLaunched = true;
    slotMachine = SlotMachine_Widget::Find();

    Timer = MBTimer::CreateNew(fmt::format("event-{}-timer", event->GetIdentifier()));
    Timer->OnEndTimer.Add(this, &GameEventBehaviour::OnMainTimerEnd);
    // A run that is over already ends in the next frame, not in the middle of its own start.
    Timer->Launch(hasAnythingToPlay ? std::max<std::int64_t>(SecondsUntilServerTime(event->endDateTs), 0) : 0);
    if (hasAnythingToPlay) EventToolbar()->AddButton(side, event->name, this);
    Logger::Log("EVENT: End InitializeBehaviour() " + ClassName());
}

void GameEventBehaviour::OnMainTimerEnd() {
    // The schedule lets go of this copy when it moves on.
    const auto keepAlive = shared_from_this();
    // Emptied before the events are raised, so HasEnded is already true for their listeners and a
    // KillBehaviour from one of them finds no countdown to end.
    MBTimer::Discard(Timer);
    MBTimer::Discard(RewardManiaTimer);
    RemoveButton();
    OnRunEnd();
    OnBehaviourEnd();
}

void GameEventBehaviour::RemoveButton() { EventToolbar()->RemoveButton(side, this); }

void GameEventBehaviour::KillTimer() {
    // A launched run ends by way of its timer, so that OnMainTimerEnd does the clearing away; a
    // mere wait is dropped without raising anything.
    if (IsWasLaunched && Timer) return Timer->ForceEndTimer();
    MBTimer::Discard(Timer);
}

void GameEventBehaviour::KillBehaviour() {
    // The window is closed while the run still has its countdown, so an override of EndRewardMania
    // runs before the handlers of the run's end.
    if (Timer && IsRewardManiaEnabled) EndRewardMania();
    KillTimer();
}

void GameEventBehaviour::Abandon() {
    MBTimer::Discard(Timer);
    MBTimer::Discard(RewardManiaTimer);
    Expire();
}

void GameEventBehaviour::OnInitItem() {
    if (!item) return;
    Timer->OnTickTimer.Add(item.Get(), &ToolBarItem::OnTimerTick);
    // Called directly as well, so that the button shows the time left before the first tick.
    item->OnTimerTick(Timer->Duration());
}

std::string GameEventBehaviour::notificationEventKey() const { return Data()->GetIdentifier() + "_tutorStartDateTs"; }

std::int64_t GameEventBehaviour::LastOpenedRun() const {
    const auto text = platform::Current().preferences->GetString(notificationEventKey());
    // from_chars leaves start untouched when the text is empty or does not begin with a number,
    // and -1 is returned.
    std::int64_t start = -1;
    std::from_chars(text.data(), text.data() + text.size(), start);
    return start;
}

void GameEventBehaviour::MarkRunAsOpened() const {
    platform::Current().preferences->SetString(notificationEventKey(), std::to_string(EventData()->startDateTs));
    // The item may have passed to another run in the meantime, whose badge must stay as it is.
    if (item && item->behaviour.get() == this) item->SetActiveNotification(false);
}

bool GameEventBehaviour::NeedShowNotification() {
    auto& preferences = *platform::Current().preferences;
    // The query also changes the preference. With 1000 stored and a run that starts at 2000 the
    // key is deleted and the badge is wanted; once MarkRunAsOpened has stored 2000, the key stays
    // and the badge is not.
    if (LastOpenedRun() < EventData()->startDateTs) preferences.DeleteKey(notificationEventKey());
    return !preferences.HasKey(notificationEventKey());
}

void GameEventBehaviour::OnItemClick() {
    if (HasEnded() || slotMachine->IsSpinning() || UIHooks::Get().IsShopShowingParticles()) return;
    Logger::Log(fmt::format("Open event popup = {}", popup->node->name));
    // Read before MarkRunAsOpened can overwrite it. Both -1 and this run's own start select the
    // tutorial, if there is one; an older start that is still stored selects the plain popup.
    const auto opened = LastOpenedRun();
    const bool teaches = tutorialPopup && (opened == -1 || opened == EventData()->startDateTs);
    popupInstance = CreatePopup(teaches ? tutorialPopup : popup);
    popupInstance->Show();
    if (!platform::Current().preferences->HasKey(notificationEventKey())) MarkRunAsOpened();
}

Ref<Event_Popup> GameEventBehaviour::CreatePopup(const Ref<Event_Popup>& source) {
    const auto created = Popup::Create(source);
    created->SetEvent(std::static_pointer_cast<GameEventBehaviour>(shared_from_this()));
    return created;
}

void GameEventBehaviour::RefreshRewardMania(const std::shared_ptr<GameEvent>& newData) {
    SetEventData(newData);
    Log::Info(fmt::format("EVENT: Refresh reward mania in {}. Timer: {}", newData->GetIdentifier(),
                          SecondsUntilServerTime(newData->bonusStartTimestamp)));
    CheckRewardManiaState();
}

void GameEventBehaviour::UpdateRewardManiaTimeState() {
    // Looks at the end alone, so the flag is also true for a window that has yet to open.
    IsRewardManiaEnabled = SecondsUntilServerTime(EventData()->bonusEndTimestamp) > 0;
}

bool GameEventBehaviour::IsRewardManiaOpen() const {
    const auto event = EventData();
    return SecondsUntilServerTime(event->bonusStartTimestamp) <= 0 &&
           SecondsUntilServerTime(event->bonusEndTimestamp) > 0;
}

// For a window from 1000 to 1600: at 900 the flag is set and a wait of 100 seconds begins, at 1200
// a countdown of 400 begins, and at 1600 the flag is cleared and no timer is started.
void GameEventBehaviour::CheckRewardManiaState() {
    UpdateRewardManiaTimeState();
    if (IsRewardManiaOpen()) {
        StartRewardMania(SecondsUntilServerTime(EventData()->bonusEndTimestamp));
    } else if (IsRewardManiaEnabled) {
        WaitForRewardMania(SecondsUntilServerTime(EventData()->bonusStartTimestamp));
    }
}

void GameEventBehaviour::WaitForRewardMania(std::int64_t seconds) {
    ReplaceTimer(RewardManiaTimer, "RewardMania waiting timer: " + EventData()->GetIdentifier());
    RewardManiaTimer->OnEndTimer.Add(this, [this] {
        // The whole window may have passed while the game was paused.
        StartRewardMania(std::max<std::int64_t>(SecondsUntilServerTime(EventData()->bonusEndTimestamp), 0));
    });
    RewardManiaTimer->Launch(seconds);
}

void GameEventBehaviour::StartRewardMania(std::int64_t seconds) {
    ReplaceTimer(RewardManiaTimer, "RewardMania timer: " + EventData()->GetIdentifier());
    RewardManiaTimer->OnEndTimer.Add(this, &GameEventBehaviour::EndRewardMania);
    // Ticks are relayed through the run's own event, so listeners need not know the timer, which
    // is replaced between the wait and the countdown.
    RewardManiaTimer->OnTickTimer.Add(this, [this](TimeSpan remaining) { OnRewardManiaTick(remaining); });
    RewardManiaTimer->Launch(seconds);
}

void GameEventBehaviour::EndRewardMania() {
    MBTimer::Discard(RewardManiaTimer);
    // Cleared before the refresh is asked for, since RefreshCurrent hands a launched run its fresh
    // record only while the flag is off.
    IsRewardManiaEnabled = false;
    (*GameEventSettings::Instance)->GetAndSetupEvents();
}

}  // namespace Scripts
