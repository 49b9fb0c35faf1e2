/*
 * Connects the balloon event's server data with the slot machine and the balloon layer. RunEvent
 * hooks into spins, taps, screen switches and the end of the run. Each spin first launches a wave
 * if the data at hand calls for one, and then fetches fresh data, which counts from the next spin
 * on. A tap asks the server for a step and hands its rewards back to the layer.
 */
#include "slots/events/balloons/tap_event_behaviour.h"

#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "slots/events/balloons/tap_event_widget.h"
#include "slots/events/event_popup.h"
#include "slots/slot_machine_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {
namespace {

// One key serves all events, unlike the tutorial's key, which contains the class name.
constexpr auto kWaveVersionKey = "tapEvent_progressVersion";
constexpr int kBalloonSortingOrder = 2;

}  // namespace

REGISTER_CLASS(TapEventBehaviour);

// Data of another class turns into null here, and the rest of the class dereferences `eventData`
// unchecked, so the data passed in must be a TapGameEvent.
void TapEventBehaviour::SetEventData(std::shared_ptr<GameEvent> data) {
    eventData = std::dynamic_pointer_cast<TapGameEvent>(data);
}

// Keeps the data as a side effect, so that RunEvent finds it in place.
bool TapEventBehaviour::GetRunCondition(const std::shared_ptr<GameEvent>& data) {
    SetEventData(data);
    return true;
}

void TapEventBehaviour::RunEvent() {
    GameEventBehaviour::RunEvent();
    Logger::Log("Start initialize event " + ClassName());
    isFirstTutorialPopupKey = ClassName() + "_isFirstTutorialPopup";
    progressVersion = platform::Current().preferences->GetInt(kWaveVersionKey, -1);

    tapEventWidget = UIManager::GetWidget<TapEvent_Widget>(UIWidget::TapEvent_Widget);
    // This must come before Init, which computes the lanes from the settings copied here.
    tapEventWidget->SetBehaviour(std::static_pointer_cast<TapEventBehaviour>(shared_from_this()));
    // The index is read at the moment of the tap, not now.
    tapEventWidget->Init([this] { return OnTap(eventData->progressIndex); });
    slotMachine->SetupOnSpinTapEventAwaiter(this, [this](const SpinPayload& spin) { return OnSpinStart(spin); });
    UIManager::Instance().OnScreenSwitchBegin.Add(this, &TapEventBehaviour::OnScreenSwitchBegin);
    OnRunEnd.Add(this, &TapEventBehaviour::OnTimerEnd);
    Logger::Log("End initialize event " + ClassName());
}

void TapEventBehaviour::OnTimerEnd() { slotMachine->ClearOnSpinTapEventAwaiter(); }

Task<> TapEventBehaviour::OnSpinStart(const SpinPayload& spinResult) {
    Logger::Log(
        fmt::format("TapEvent. eventData.progressVersion = {}, progressVersion = {}, result.rewards.Length = {}",
                    eventData->progressVersion, progressVersion, eventData->rewards.size()));
    if (IsWaveDue()) {
        // Saved as the wave starts, so that neither the next spin nor a restart sends it up again.
        progressVersion = eventData->progressVersion;
        platform::Current().preferences->SetInt(kWaveVersionKey, progressVersion);
        tapEventWidget->StartBaloons();
        tapEventWidget->BeginOverrideSort(kBalloonSortingOrder);
    }
    // Comes after the launch, so that a wave sent up by such a spin does not stay on top either.
    if (std::ranges::count(rewardsToDisableOverride, spinResult.rewardType) > 0) tapEventWidget->EndOverrideSort();
    return RefreshGameEvents();
}

bool TapEventBehaviour::IsWaveDue() const {
    // The wave must be newer than the last one sent up and have a step left. Of 5 steps, index 3
    // still passes (4 < 5) and index 4 does not. The signed size keeps the comparison right for an
    // index of -1.
    return eventData->progressVersion > progressVersion &&
           eventData->progressIndex + 1 < std::ssize(eventData->rewards);
}

Task<> TapEventBehaviour::RefreshGameEvents() {
    const auto events = co_await RequestManager::Instance().GetGameEvents(typeid(TapGameEvent));
    const auto active = std::ranges::find(events, "active", &GameEvent::status);
    // With no active event in the answer, the old data stays.
    if (active != events.end()) SetEventData(*active);
}

Task<std::vector<TapReward>> TapEventBehaviour::OnTap(int progressIndex) {
    Logger::Log(fmt::format("progressIndex = {}", progressIndex));
    // Noted before the request, since a refresh may replace `eventData` while it is pending.
    const int wave = eventData->progressVersion;
    std::shared_ptr<TapGameEvent> reply;
    try {
        reply = std::dynamic_pointer_cast<TapGameEvent>(
            co_await RequestManager::Instance().RefreshGameEventInfo({.id = eventData->id, .count = 1}, true));
        if (!reply) KillTimer();
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
    }
    // After a failure too: the server may have paid, and only its reply been lost.
    InventoryUpdateTask::Update(InventoryFlags::spins | InventoryFlags::coins, true, true);

    const int step = reply ? reply->progressIndex : -1;
    // Pairs compare the wave first, then the step. For a tap sent at (3, 1), a reply of (3, 2) or
    // (4, 0) is new and (3, 1) is not. Quick taps can share one starting index, so the set also
    // rejects a step that was already revealed.
    const bool isNew = step >= 0 && std::pair(reply->progressVersion, step) > std::pair(wave, progressIndex) &&
                       revealedSteps.emplace(reply->progressVersion, step).second;
    co_return isNew ? reply->rewards.at(step) : std::vector<TapReward>();
}

void TapEventBehaviour::OnScreenSwitchBegin(UIScreen /*from*/, UIScreen to, const Ref<UIBehaviour>& /*behaviour*/) {
    if (to == UIScreen::Slotmachine) {
        tapEventWidget->BeginOverrideSort(kBalloonSortingOrder);
    } else {
        tapEventWidget->EndOverrideSort();
    }
}

}  // namespace Scripts
