/*
 * Fills the pet screen from the pet list and its table, and redraws it when the viewed pet or its
 * state changes. The table has to be loaded before the carousel is built, and until then a refresh
 * leaves the pets alone. Scrolling and refreshing both end in ViewPet, which chooses between the
 * look of an egg and that of a hatched pet. The info panel and the hungry bubble keep a flag and a
 * tween each, so that a new switch can replace one under way.
 */
#include "village/pets/pets_widget.h"

#include "backend/hooks.h"
#include "core/assets/asset_manager.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "ui/screens/ui_manager.h"
#include "village/pets/table_pets.h"

namespace Scripts {
namespace {

template <class... Values>
void FillPetText(const Ref<Label>& label, const std::string& format, const Values&... values) {
    // The format is known only at run time, as it comes from the table. fmt ignores surplus
    // arguments, so a text may use fewer values than it is given, but a placeholder without a
    // value throws.
    label->SetText(fmt::format(fmt::runtime(format), values...));
}

/// Grows a part out of nothing, or shrinks it away and then deactivates it.
Tween PopInOrOut(const Ref<Node>& part, bool isShown, const TweenTransition& show, const TweenTransition& hide) {
    if (!isShown) return hide.Scale(part, 0).OnComplete([part] { part->SetActive(false); });
    part->SetActive(true);
    return show.Scale(part, 1);
}

}  // namespace

REGISTER_CLASS(Pets_Widget);

void Pets_Widget::OnAwake() {
    // A hatching that the last login left uncollected will never end.
    animationTcs->reset();
    infoPanel->SetLocalScale(0);
    graphics = node->GetAllInChildren<Graphic>(true);
    // Keeps just the graphics that take taps in the layout. EnableAllGraphic turns on the whole
    // list, so a decorative one left in it would begin to catch taps.
    std::erase_if(graphics, [](const auto& graphic) { return !graphic->raycastTarget; });
    PrepareClouds();
    BackendHooks::Get().RefreshPetButtons.Set(this, &Pets_Widget::RefreshButtons);
}

void Pets_Widget::PrepareClouds() {
    for (auto& cloud : clouds) {
        cloud.show = cloudsShow.Clone(durationRange, delayRange);
        cloud.hide = cloudsHide.Clone(durationRange, delayRange);
        // Has to be read before the next line moves the cloud away, or the hidden place would
        // become the shown one.
        cloud.shownPosition = cloud.transform->AnchoredPosition();
        cloud.transform->SetAnchoredPosition(cloud.hidePosition);
    }
}

Task<> Pets_Widget::LoadPetsTable() {
    *PetsTable = co_await AssetManager::Instance().LoadAssetTask<TablePets>(petsTable, "Pets");
}

Task<> Pets_Widget::Initialize() {
    Logger::Log("Pets Initialize() Start");
    WireControls();
    // Cells are added in the order of the list, so a cell's index is also its pet's index.
    // ViewedPet, the scroll handler and the jump to the selected pet rely on that.
    for (const auto& pet : *Pets) {
        const auto cell = DynamicPool::Instance().Get(cellTemplate, petsScroll->node);
        const auto view = Instantiate((*PetsTable)->mainVisualTemplate, cell);
        view->Initialize();
        view->node->SetAnchoredPosition({0, petOffset});
        petsInstances[pet->id] = view;
        petsScroll->AddItem(cell);
    }
    co_return;
}

void Pets_Widget::WireControls() {
    infoPanelBtn->onClick.Add(this, &Pets_Widget::SwitchInfoPanel);
    infoPanelTrigger->onClick.Add(this, &Pets_Widget::SwitchInfoPanel);
    selectPetButton->onClick.Add(this, &Pets_Widget::TryActivateCurrentPet);
    petsScroll->OnScrollChanged.Add(this, [this](int cell) { ViewPet(*Pets->at(cell)); });
    freeFoodBtn->onClick.Add(this, &Pets_Widget::FeedWithFreeFood);
    premFoodBtn->onClick.Add(this, &Pets_Widget::FeedWithPremFood);
    expBtn->onClick.Add(this, &Pets_Widget::FeedWithExpFood);
    hungryBubbleButton->onClick.Add(this, &Pets_Widget::ClickOnHungryBubble);
    collectButton->onClick.Add(this, &Pets_Widget::OnCollectButton);
}

void Pets_Widget::OnRootEnable() {
    RefreshAllPets();
    RefreshButtons();
}

void Pets_Widget::RefreshAllPets() {
    if (petsInstances.empty()) return;
    for (const auto& pet : *Pets)
        ViewOfPet(*pet)->SetPet(pet, (*PetsTable)->mainPetScale, PetVisualContext::PetsWidget);
    // If no pet has the selected id, the carousel stays where it is.
    if (const auto active = std::ranges::find(*Pets, *SelectedPet, &PetState::id); active != Pets->end()) {
        petsScroll->JumpTo(static_cast<int>(active - Pets->begin()));
    }
    // The jump does not report a new cell, so the page has to be redrawn here.
    ViewPet(*ViewedPet());
}

void Pets_Widget::ViewPet(const PetState& pet) {
    Logger::Log(fmt::format("pet.id = {}, pet.isUnlocked = {} ", pet.id, pet.isUnlocked));
    TogglePetStats(pet.isUnlocked);
    const bool canUnlock = CanUnlock(pet);
    ShowUnlockText(!pet.isUnlocked && canUnlock);
    // Hidden first for any pet; only an egg with a condition to tell turns it on again below.
    unlockConditionText->node->SetActive(false);
    SwitchHungryBubble(pet.isUnlocked && IsHungry(pet));
    ShowWhetherActive(pet);

    if (pet.isUnlocked) return ViewHatchedPet(pet);
    // The exchange runs first, so the next egg viewed uses up the flag even if it can be hatched
    // and has nothing to explain. A hatched pet has returned by now and leaves the flag set.
    if (!std::exchange(disableUnlockConditionText, false) && !canUnlock) SetUnlockConditionText(pet);
}

void Pets_Widget::ShowWhetherActive(const PetState& pet) const {
    const bool isActive = pet.id == *SelectedPet;
    selectedPetButtonState->SetActive(pet.isUnlocked && isActive);
    selectPetButton->node->SetActive(pet.isUnlocked && !isActive);
}

void Pets_Widget::ViewHatchedPet(const PetState& pet) {
    const auto& item = (*PetsTable)->At(pet.id);
    const auto progress = PetProgress::Of(pet);
    label->sprite = item.label;
    nameText->SetText(item.name);
    // Levels count from zero, so level 0 reads as 1.
    levelText->SetText(std::to_string(pet.level + 1));

    if (progress.IsLastLevel()) {
        expBarCounter->SetCounterAsMax();
    } else {
        expBarCounter->SetMaxCount(progress.CurrentCap());
        expBarCounter->SetCounter(static_cast<double>(progress.CurrentExp()));
    }
    expBtn->interactable = !progress.IsLastLevel();

    SetAbilityTexts(item, progress);
    SetFullDescription(item, progress);
    RunActivityTimer(pet);
}

void Pets_Widget::TogglePetStats(bool value) {
    // The first egg has to be hatched before the player may leave.
    backBtn->node->SetActive(IsPetAlreadyUnlocked() || !IsSomePetCanBeUnlocked());
    const auto size = UIManager::Instance().RootCanvasTransform->Size();
    for (auto& root : uiRoots) value ? root.Show(size) : root.Hide(size);
}

void Pets_Widget::SetUnlockConditionText(const PetState& pet) const {
    const auto condition =
        std::ranges::find(pet.unlockConditions, PetUnlockConditions::UnlockType::location, &PetUnlockConditions::type);
    // An egg without a location condition keeps the text hidden.
    if (condition == pet.unlockConditions.end()) return;
    unlockConditionText->node->SetActive(true);
    // The stored value is shown one higher: 4 reads as 5.
    FillPetText(unlockConditionText, (*PetsTable)->At(pet.id).unlockConditionFormat, condition->value + 1);
}

void Pets_Widget::SetAbilityTexts(const PetItem& item, const PetProgress& progress) const {
    shortAbilityDescriptionText->SetText(item.shortAbilityDescription);
    FillPetText(abilityStatsText, item.abilityStatsFormat, progress.Tier().modificator);
    // Returns before NextTier is asked, as the last level has nothing to compare with.
    if (progress.IsLastLevel()) return nextAbilityStatsText->SetText(item.maxLevelAbilityStatsFormat);
    const auto& next = progress.NextTier();
    FillPetText(nextAbilityStatsText, item.nextAbilityStatsFormat, next.modificator, next.stars);
}

void Pets_Widget::SetFullDescription(const PetItem& item, const PetProgress& progress) const {
    const int value = progress.Tier().modificator;
    FillPetText(infoPanelActivationHeader, item.firstDescriptionHeader, value);
    FillPetText(infoPanelActivationText, item.firstDescriptionText, value);
    FillPetText(infoPanelUpgradeHeader, item.secondDescriptionHeader, value);
    FillPetText(infoPanelUpgradeText, item.secondDescriptionText, value);
    FillPetText(infoPanelSkillHeader, item.thirdDescriptionHeader, value);
    FillPetText(infoPanelSkillText, item.thirdDescriptionText, value);
    if (progress.IsLastLevel()) {
        // Emptied because the labels may still hold the texts of a pet viewed earlier.
        infoPanelNextLevelHeader->SetText("");
        infoPanelNextLevelText->SetText("");
        return;
    }
    const auto& next = progress.NextTier();
    FillPetText(infoPanelNextLevelHeader, item.fourthDescriptionHeader, value, next.modificator, next.stars);
    FillPetText(infoPanelNextLevelText, item.fourthDescriptionText, value, next.modificator, next.stars);
}

void Pets_Widget::RunActivityTimer(const PetState& pet) {
    // A pet well fed until 1000 has 60 left at a time of 940. Once that moment has passed, the
    // difference is negative.
    activityTimerGo.Run(activityTimer, pet.wellFedTime - Inventory::GetCurrentTime());
}

void Pets_Widget::SwitchInfoPanel() {
    constexpr float kSecondsBetweenSwitches = 0.1f;
    // Two buttons lead here. The short lock makes a tap that reaches both, or a hasty double tap,
    // count once.
    if (std::exchange(switchInfoPanelInProgress, true)) return;
    After({this}, kSecondsBetweenSwitches, [this] { switchInfoPanelInProgress = false; });

    isInfoPanelActive = !isInfoPanelActive;
    infoPanelTrigger->node->SetActive(isInfoPanelActive);
    // Without this the old tween would go on scaling the panel against the new one.
    infoPanelTweener.Kill();
    infoPanelTweener = PopInOrOut(infoPanel, isInfoPanelActive, infoPanelShow, infoPanelHide);
}

void Pets_Widget::SwitchHungryBubble(bool active) {
    // ViewPet asks for the bubble at each redraw, and an unchanged answer must not restart its
    // animation.
    if (std::exchange(isHungryBubbleActive, active) == active) return;
    hungryBubbleTweener.Kill();
    hungryBubbleTweener = PopInOrOut(hungryBubble, active, hungryBubbleShow, hungryBubbleHide);
}

Task<> Pets_Widget::DOClouds(bool show) {
    std::vector<Task<>> moves;
    moves.reserve(clouds.size());
    for (auto& cloud : clouds) moves.push_back((show ? cloud.Show() : cloud.Hide()).AsTask());
    // The clouds move side by side, so the task ends with the slowest of them.
    return WhenAll(moves);
}

void Pets_Widget::EnablePetButtons() const {
    EnableBackButton();
    petsScroll->EnableArrowButtons();
}

void Pets_Widget::DisablePetButtons() const {
    DisableBackButton();
    // This also turns off swiping, and a drag under way glides back to the viewed cell.
    petsScroll->DisableArrowButtons();
}

void Pets_Widget::EnableGraphicByMask(const std::vector<Ref<Node>>& parts) const {
    // Nodes are compared exactly, so a graphic on a child of a listed node stops taking taps too
    // unless that child is listed as well.
    for (const auto& graphic : graphics)
        graphic->raycastTarget = std::ranges::find(parts, graphic->node) != parts.end();
}

void Pets_Widget::EnableAllGraphic() const {
    for (const auto& graphic : graphics) graphic->raycastTarget = true;
}

}  // namespace Scripts
