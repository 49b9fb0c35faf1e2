#pragma once

#include "core/format/time_span.h"
#include "ui/popups/popup.h"

namespace Scripts {

class GameEventBehaviour;

/// A popup about one run of a timed event, with the run's countdown. It follows the run from SetEvent until it hides.
class Event_Popup : public Popup {
public:
    Ref<Button> exitButton;
    Ref<Button> rightOnButton;
    Ref<Label> timeLeftTextField;
    /// {0} is the remaining time, without its whole days.
    std::string timerFormat;
    FIELDS_AFTER(Popup, exitButton, rightOnButton, timeLeftTextField, timerFormat)

    /// Call it before every showing.
    virtual void SetEvent(const std::shared_ptr<GameEventBehaviour>& behaviour);
    void SetTimer(TimeSpan time);

protected:
    explicit Event_Popup(std::string timerFormat) : timerFormat(std::move(timerFormat)) {}

    void Awake() override;
    Task<> OnHide() override;

    std::shared_ptr<GameEventBehaviour> gameBehaviour;
};

/// The popup of one class of event. SetEvent throws std::bad_cast for any other.
template <class T>
class Event_PopupOf : public Event_Popup {
public:
    void SetEvent(const std::shared_ptr<GameEventBehaviour>& behaviour) override {
        CurrentBehaviour = dynamic_cast<T&>(*behaviour);
        Event_Popup::SetEvent(behaviour);
    }

protected:
    using Event_Popup::Event_Popup;

    Ref<T> CurrentBehaviour;
};

}  // namespace Scripts
