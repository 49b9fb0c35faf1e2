/*
 * Fetches pets, changes them on the server and keeps PetModel in step. GetGamePetsInfo replaces
 * the list, the selection and the locked-pet setting, while ChangePet merges the reply into the
 * one listed pet that it concerns. Both end by refreshing the pet reminders. GetActivePet returns
 * a given user's pet and leaves PetModel alone.
 */
#include "backend/hooks.h"
#include "backend/operations/request.h"
#include "backend/state/pet_model.h"
#include "core/state/inventory.h"

namespace Scripts {
namespace {

constexpr int kVisitedPetAwakeSeconds = 999'999;

// The pet is changed in place, so holders of the same pointer see the new values. An id that is
// not listed changes no pet, but the reminders are refreshed all the same.
void ApplyValueToPet(const std::string& value, const std::string& id) {
    for (const auto& pet : *PetModel::Pets) {
        if (pet->id == id) MergeJson(value, *pet);
    }
    BackendHooks::Get().RefreshPetReminders();
}

}  // namespace

Task<PetsPayload> RequestManager::GetGamePetsInfo() {
    auto payload = co_await Ask<PetsPayload>("GetGamePetsInfo", kQuery, {});
    // Null entries must go before the list is stored, because ApplyValueToPet dereferences each
    // pet in it.
    std::erase(payload.pets, nullptr);
    *PetModel::Pets = payload.pets;
    *PetModel::SelectedPet = payload.activePetId;
    *PetModel::ShowLockedPet = payload.showLockedPet;
    BackendHooks::Get().RefreshPetReminders();
    co_return payload;
}

Task<PetState> RequestManager::GetActivePet(std::string userGlobalId) {
    auto pet = co_await Ask<PetState>("GetActivePet", kQuery, {{"userGlobalId", userGlobalId}});
    // Overrides the server's value with a time about 11.6 days ahead.
    pet.wellFedTime = Inventory::GetCurrentTime() + kVisitedPetAwakeSeconds;
    pet.isUnlocked = true;
    co_return pet;
}

Task<> RequestManager::UnlockPet(std::string id) { return ChangePet("UnlockPet", id); }
Task<> RequestManager::ActivatePet(std::string id) { return ChangePet("ActivatePet", id, true); }
Task<> RequestManager::FeedPetByDailyFood(std::string id) { return ChangePet("FeedPetByDailyFood", id); }
Task<> RequestManager::FeedPetByPremiumFood(std::string id) { return ChangePet("FeedPetByPremiumFood", id); }
Task<> RequestManager::LevelUpPet(std::string id) { return ChangePet("LevelUpPet", id); }
Task<> RequestManager::UseExpElixir(std::string id) { return ChangePet("UseExpElixir", id); }

Task<> RequestManager::ChangePet(std::string method, std::string id, bool becomesActive) {
    const auto reply = co_await RequestString(method, kMutation, {{"id", id}});
    // The selection changes only after the server has replied, and before the reminders are
    // refreshed.
    if (becomesActive) *PetModel::SelectedPet = id;
    ApplyValueToPet(reply.result, id);
}

}  // namespace Scripts
