#pragma once

#include "analytics/notifications/reminder.h"

namespace Scripts {

/// Tells when the active pet falls asleep and when its daily snack is ready, once pets have been introduced.
class PetLocalPushNotification : public Reminder {
public:
    PetLocalPushNotification() : Reminder(LocalNotificationType::Pets) {}

    std::string header = "Zandor";
    /// One of the two is picked at random; {0} is the pet's name.
    std::string timerEndText1 = "Oh no! {0} is back to sleep, feed him now!";
    std::string timerEndText2 = "Your pet is starving! Feed him now!";
    std::string dailyFoodText = "Daily snack is available!";
    FIELDS(header, timerEndText1, timerEndText2, dailyFoodText)

    static inline PerRun<Ref<PetLocalPushNotification>> Instance;

    /// Replaces the reminders at once, after the pets' values have changed.
    static void RefreshInstant();

protected:
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    void Schedule() override;

private:
    static bool HasMetPets();
};

}  // namespace Scripts
