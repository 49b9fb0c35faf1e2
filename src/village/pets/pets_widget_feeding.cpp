/*
 * Feeds the viewed pet in three ways and keeps the feeding buttons in step with the inventory.
 * Each way checks that the pet can eat, takes a guard, sends its request and measures the gain as
 * the pet's exp after the reply less the exp before it. The inventory is then adjusted locally
 * before the sounds and the growing bar play. The guard lives until the coroutine ends, so the pet
 * stays busy through the animations as well.
 */
#include "backend/inventory/inventory_update_task.h"
#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "shop/offers/instant_pet_offer_popups.h"
#include "tutorial/tutorial_manager.h"
#include "village/pets/pet_visuals.h"
#include "village/pets/pets_widget.h"

namespace Scripts {

void Pets_Widget::RefreshButtons() {
    const auto& inventory = Inventory::Instance();
    premFoodText->SetText(std::to_string(inventory.PetsPremiumFoodPacksCount.Value()));
    expText->SetText(std::to_string(inventory.PetsExpElixirVolume.Value()));

    const auto wait = FreeFoodTime() - Inventory::GetCurrentTime();
    freeFoodBtn->interactable = wait <= 0;
    if (freeFoodBtn->interactable) {
        // A countdown still running would write over the text set next.
        feedTimerGo.Stop();
        freeFoodText->SetText("Free");
    } else {
        feedTimerGo.Run(freeFoodText, wait, [this] { EndFreeFoodTimer(); });
    }
}

Task<> Pets_Widget::EndFreeFoodTimer() {
    // The time of the last meal is fetched anew before the buttons are redrawn, which either frees
    // the button or starts another countdown.
    co_await InventoryUpdateTask::Update(InventoryFlags::petsLastDailyFeedTs, true, false);
    RefreshButtons();
}

// Without a free meal this turns to premium food, which leads to the offer when no packs are left.
void Pets_Widget::ClickOnHungryBubble() { freeFoodBtn->interactable ? FeedWithFreeFood() : FeedWithPremFood(); }

// The player stays with this pet from the tap on, so that the reply and its animations cannot meet another.
Guard Pets_Widget::BeginFeeding(const PetState& pet) {
    const auto view = ViewOfPet(pet);
    const auto done = animationTcs->emplace();
    // Remembered for the guard, so that the controls are unlocked only if they were locked here,
    // even if the tutorial state changes during the meal.
    const bool locksControls = !TutorialManager::Instance().isActivePet;
    isPetBusy = true;
    view->CacheExp();
    if (locksControls) DisablePetButtons();
    // Runs when the guard is destroyed, whichever way the feeding ends, so that nobody awaiting
    // the completion source is left hanging.
    return Finally([=, this] {
        isPetBusy = false;
        view->ReleaseExp();
        if (locksControls) EnablePetButtons();
        done.Complete(true);
    });
}

Task<> Pets_Widget::FeedWithFreeFood() {
    if (!CanFeed()) co_return;
    const auto pet = ViewedPet();
    const auto feeding = BeginFeeding(*pet);
    Logger::Log("Feed free food");

    // Has to be read before the request, whose reply changes the same pet: 120 before and 150
    // after make a gain of 30.
    const auto lastExp = pet->exp;
    co_await RequestManager::Instance().FeedPetByDailyFood(pet->id);
    // Set before Eat, which begins by refreshing the buttons.
    Inventory::Instance().PetsLastDailyFeedTs.SetValue(static_cast<int>(Inventory::GetCurrentTime() - 1));
    freeFeedParticles->Play();
    co_await Eat(pet, pet->exp - lastExp);
}

Task<> Pets_Widget::FeedWithPremFood() {
    if (!CanFeed()) co_return;
    if (Inventory::Instance().PetsPremiumFoodPacksCount.Value() <= 0) {
        // Counts the pet as busy while the offer is open, so further taps on food end at CanFeed.
        // The controls stay unlocked, as no meal begins.
        const auto offering = Hold(isPetBusy);
        co_await InstantOfferPetFood_Popup::Initialize()->TaskToRun();
        co_return;
    }
    const auto pet = ViewedPet();
    const auto feeding = BeginFeeding(*pet);
    Logger::Log("Feed prem food");

    const auto lastExp = pet->exp;
    co_await RequestManager::Instance().FeedPetByPremiumFood(pet->id);
    auto& packs = Inventory::Instance().PetsPremiumFoodPacksCount;
    packs.SetValue(packs.Value() - 1);
    ThrowPremiumFood();
    co_await Eat(pet, pet->exp - lastExp);
}

Task<> Pets_Widget::FeedWithExpFood() {
    const auto pet = ViewedPet();
    const bool isMaxLevel = PetProgress::Of(*pet).IsLastLevel();
    const auto volume = Inventory::Instance().PetsExpElixirVolume.Value();
    Logger::Log(fmt::format("FeedWithExpFood(). isMaxLevel = {}, Inventory.Instance.petsExpElixirVolume.Value = {}",
                            isMaxLevel, volume));
    if (isMaxLevel || !CanFeed()) co_return;
    if (volume <= 0) {
        const auto offering = Hold(isPetBusy);
        co_await InstantOfferPetExp_Popup::Initialize()->TaskToRun();
        co_return;
    }
    const auto feeding = BeginFeeding(*pet);
    Logger::Log("Feed exp food");

    const auto lastExp = pet->exp;
    co_await RequestManager::Instance().UseExpElixir(pet->id);
    const auto gain = pet->exp - lastExp;
    auto& elixir = Inventory::Instance().PetsExpElixirVolume;
    // Elixir is spent one for one with the exp gained: of 100, a gain of 30 leaves 70.
    elixir.SetValue(elixir.Value() - gain);
    RefreshButtons();

    elixirSound.Play();
    co_await AddExpSequence(pet, gain, xpPotionFlyParticle);
    using enum InventoryFlags;
    // The volume above was worked out locally; this updates the inventory once the animation is
    // over.
    co_await InventoryUpdateTask::Update(petsExpElixirVolume | petsPremiumFoodPacksCount | petsLastDailyFeedTs, true,
                                         false);
}

void Pets_Widget::ThrowPremiumFood() const {
    constexpr float kSecondsUntilReuse = 5;
    const auto source = premiumFeedParticles->node;
    // Each throw plays on its own pooled copy, so a second meal does not restart the particles of
    // the first.
    const auto copy = DynamicPool::Instance().Get(premiumFeedParticles, source->Parent());
    copy->node->SetPosition(source->Position());
    copy->Play();
    DynamicPool::Instance().Return(copy, kSecondsUntilReuse);
}

Task<> Pets_Widget::Eat(Pet pet, std::int64_t expToAdd) {
    RefreshButtons();
    SwitchHungryBubble(false);
    RunActivityTimer(*pet);
    eatSound.Play();
    co_await ViewOfPet(*pet)->PlayEat();
    if (!PetProgress::Of(*pet).IsLastLevel()) co_await AddExpSequence(pet, expToAdd, eatXpParticle);
    co_await ScaleTimer();
    co_await DoIconShineEffect();
}

Task<> Pets_Widget::AddExpSequence(Pet pet, std::int64_t expToAdd, Ref<ParticleSystem> xpParticle) {
    SwitchHungryBubble(false);
    if (co_await ViewOfPet(*pet)->AddExpInWidget(expToAdd, expBarCounter, xpParticle)) co_await LevelUp(pet);
    // Redraws level, bar and bubble from the pet's new state. A pet that took elixir but is still
    // hungry gets its bubble back here.
    ViewPet(*pet);
}

Task<> Pets_Widget::LevelUp(Pet pet) {
    co_await RequestManager::Instance().LevelUpPet(pet->id);
    co_await InventoryUpdateTask::Update(InventoryFlags::stars, true, true);
}

Task<> Pets_Widget::ScaleTimer() {
    constexpr int kVibrato = 2;
    constexpr float kElasticity = 0.3f;
    activityTimer->node->SetLocalScale(1);
    co_await PunchScale(activityTimer->node, Vec3(activityTimerPunchScale), activityTimerPunchScaleDuration, kVibrato,
                        kElasticity);
    activityTimer->node->SetLocalScale(1);
}

Task<> Pets_Widget::DoIconShineEffect() {
    // A gleam keeps time with the game's clock, and this phase makes one start now.
    constexpr float kSeconds = 1;
    // At 12.3 seconds the fraction is 0.3 and the phase 0.7. Together they make one whole period,
    // which is where a gleam starts.
    const auto phase = static_cast<float>(1 - glm::fract(Time::Now() / kSeconds));
    shineEffect->shine = Shine{.period = kSeconds, .duration = kSeconds, .phase = phase};
    co_await Delay(kSeconds);
    // Left in place, the gleam would repeat with each period.
    shineEffect->shine.reset();
}

}  // namespace Scripts
