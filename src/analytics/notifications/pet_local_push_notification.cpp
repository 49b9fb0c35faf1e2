/*
 * Sends up to two reminders for the selected pet: one for when its well-fed time runs out, one for
 * the next free snack. Schedule cancels this kind before sending, so it can be run again whenever
 * the pets' values change. It runs when the app is paused, and through the backend hook, which
 * finds the component by the Instance that Start stores.
 */
#include "analytics/notifications/pet_local_push_notification.h"

#include "backend/hooks.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "village/pets/pet_roster.h"
#include "village/pets/table_pets.h"

namespace Scripts {
namespace {

/// At a login the pets can arrive before their table has loaded.
std::string NameInReminder(const PetState& pet) {
    const auto& table = *PetRoster::PetsTable;
    return table ? table->At(pet.id).name : "Your pet";
}

}  // namespace

REGISTER_CLASS(PetLocalPushNotification);

void PetLocalPushNotification::Start() {
    Reminder::Start();
    *Instance = this;
    BackendHooks::Get().RefreshPetReminders.Set(this, RefreshInstant);
}

void PetLocalPushNotification::RefreshInstant() {
    if (*Instance && HasMetPets()) (*Instance)->Schedule();
}

void PetLocalPushNotification::OnApplicationPause(bool isPaused) {
    // The logged value is negated: true means that the pets have not been met yet.
    Logger::Log(fmt::format("Try PetLocalPushNotification {}", !HasMetPets()));
    // Unlike the base, this cancels on resume without asking about any tutorial.
    if (!isPaused) return CancelAll();
    if (HasMetPets()) Schedule();
}

void PetLocalPushNotification::Schedule() {
    Logger::Log("Refresh PetLocalPushNotification");
    CancelAll();
    const auto pet = PetRoster::GetSelectedPet();
    if (!pet) return;

    const auto now = Inventory::GetCurrentTime();
    // A time already past sends nothing. With wellFedTime 1000 and a present time of 400 the delay
    // is 600 seconds.
    if (now < pet->wellFedTime) {
        const auto& text = Random::Value() > 0.5f ? timerEndText1 : timerEndText2;
        // The texts are fields, so their format is only checked at run time. A text without {0} is
        // valid, as fmt ignores the spare argument.
        Send(header, fmt::format(fmt::runtime(text), NameInReminder(*pet)), pet->wellFedTime - now);
    }
    const auto nextSnack = PetRoster::FreeFoodTime();
    if (now < nextSnack) Send(header, dailyFoodText, nextSnack - now);
}

bool PetLocalPushNotification::HasMetPets() { return Inventory::Instance().HasFinishedTutorial("UNLOCK_PET"); }

}  // namespace Scripts
