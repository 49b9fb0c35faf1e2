#pragma once

#include "analytics/notifications/local_push.h"
#include "core/prelude.h"

namespace Scripts {

/// The base of the components that each look after one kind of notification. They schedule when the app is paused and
/// cancel when it resumes, once the player has finished the first tutorial.
class Reminder : public Component {
protected:
    explicit Reminder(LocalNotificationType kind) : kind(kind) {}

    virtual void Schedule() = 0;

    void Start() override;
    void OnApplicationPause(bool isPaused) override;

    void Send(const std::string& title, const std::string& message, std::int64_t secondsFromNow) const;
    void CancelAll() const;
    static bool HasFinishedFirstTutorial();

private:
    LocalNotificationType kind;
};

}  // namespace Scripts
