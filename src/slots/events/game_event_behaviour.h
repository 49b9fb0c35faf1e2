#pragma once

#include "backend/records/events.h"
#include "core/timing/mb_timer.h"
#include "ui/hud/tool_bar_behaviour.h"
#include "ui/hud/tool_bar_item.h"

namespace Scripts {

class Event_Popup;
class SlotMachine_Widget;

/// One run of a timed event: the wait for its start, its countdown, its toolbar button and its reward mania. Each run
/// has a fresh copy of the asset; subclasses add the game mode.
class GameEventBehaviour : public ToolBarBehaviour {
public:
    Ref<Event_Popup> popup;
    /// Optional.
    Ref<Event_Popup> tutorialPopup;
    FIELDS_AFTER(ToolBarBehaviour, popup, tutorialPopup)

    /// The preference that is 1 until the tutorial popup has been seen. Empty until a run that has one starts.
    std::string isFirstTutorialPopupKey;
    /// The wait for the start, then the run's countdown; empty once the run has ended.
    Ref<MBTimer> Timer;
    bool IsWasLaunched = false;
    /// Set from the moment a window is announced until it closes. Only an open window pays.
    bool IsRewardManiaEnabled = false;
    /// The wait for the window, then its countdown.
    Ref<MBTimer> RewardManiaTimer;

    Event<TimeSpan> OnRewardManiaTick;
    /// Raised once, for all that have to clear away after the run.
    Event<> OnRunEnd;
    /// Raised once after that, when the next run may take the stage.
    Event<> OnBehaviourEnd;

    virtual std::shared_ptr<GameEvent> EventData() const = 0;
    /// A record of the wrong class clears it.
    virtual void SetEventData(std::shared_ptr<GameEvent> data) = 0;
    virtual bool GetRunCondition(const std::shared_ptr<GameEvent>& /*data*/) { return true; }

    /// Launches the run if its start has passed, and otherwise waits for it anew.
    void InitializeAndWait(std::shared_ptr<GameEvent> data);
    /// Hands a launched run its fresh record.
    virtual void RefreshRewardMania(const std::shared_ptr<GameEvent>& newData);
    /// Ends the run, or the wait for it.
    void KillBehaviour();
    /// Stops everything for good, without a word to anybody.
    void Abandon();
    bool HasEnded() const { return IsWasLaunched && !Timer; }

    /// The preference that holds the start of the run in which the player last opened the event.
    std::string notificationEventKey() const;
    void MarkRunAsOpened() const;
    /// Bound to this run, and not yet shown.
    Ref<Event_Popup> CreatePopup(const Ref<Event_Popup>& source);

    std::shared_ptr<IToolBarData> Data() const override { return EventData(); }
    void SetData(std::shared_ptr<IToolBarData> data) override;
    bool NeedShowNotification() override;
    void OnItemClick() override;

protected:
    void OnInitItem() override;
    /// Throws, and leaves the run waiting, when the record names no side of the toolbar.
    virtual void RunEvent();
    /// The start that every run has: its countdown and its button. One with nothing left to play gets no button, and
    /// ends in the next frame.
    void Launch(bool hasAnythingToPlay);
    /// Ends a running event at once.
    void KillTimer();

    void CheckRewardManiaState();
    void UpdateRewardManiaTimeState();
    bool IsRewardManiaOpen() const;
    virtual void StartRewardMania(std::int64_t seconds);
    virtual void EndRewardMania();

    Ref<SlotMachine_Widget> slotMachine;

private:
    void OnStartTimerEnd();
    void OnMainTimerEnd();
    void RemoveButton();
    void WaitForRewardMania(std::int64_t seconds);
    /// -1 when the player has not opened the event.
    std::int64_t LastOpenedRun() const;

    ToolBarItemSide side{};
    Ref<Event_Popup> popupInstance;
};

}  // namespace Scripts
