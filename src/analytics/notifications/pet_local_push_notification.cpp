#include "analytics/notifications/pet_local_push_notification.h"

#include "backend/hooks.h"
#include "backend/state/pet_model.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"

namespace Scripts {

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
    Logger::Log(fmt::format("Try PetLocalPushNotification {}", !HasMetPets()));
    if (!isPaused) return CancelAll();
    if (HasMetPets()) Schedule();
}

void PetLocalPushNotification::Schedule() {
    constexpr std::int64_t kSecondsBetweenSnacks = 86400;
    Logger::Log("Refresh PetLocalPushNotification");
    CancelAll();
    const auto& pets = *PetModel::Pets;
    const auto selected = std::ranges::find(pets, *PetModel::SelectedPet, &PetState::id);
    if (selected == pets.end()) return;

    const auto& pet = **selected;
    const auto now = Inventory::GetCurrentTime();
    if (now < pet.wellFedTime) {
        const auto& text = Random::Value() > 0.5f ? timerEndText1 : timerEndText2;
        Send(header, fmt::format(fmt::runtime(text), (*GetPetName)(pet)), pet.wellFedTime - now);
    }
    const auto nextSnack = Inventory::Instance().PetsLastDailyFeedTs.Value() + kSecondsBetweenSnacks;
    if (now < nextSnack) Send(header, dailyFoodText, nextSnack - now);
}

bool PetLocalPushNotification::HasMetPets() { return Inventory::Instance().HasFinishedTutorial("UNLOCK_PET"); }

}  // namespace Scripts
