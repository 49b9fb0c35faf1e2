/*
 * Runs a visit as a chain of steps: Depart clears the screen, Arrive swaps in the friend's village
 * behind two wipes, and StayUntilBackClicked waits for the button. SwitchScreenBack then restores
 * the player's own screen behind a still picture, and FinishReturn slides that away and reopens
 * the friends list. A failure in the first three steps is logged and leads into the same return.
 * The IsShowing guard is handed along the chain, so it outlasts Process.
 */
#include "social/friends/visit_popup.h"

#include "core/async/awaiters.h"
#include "core/logging/logger.h"
#include "social/friends/tuks_list_popup.h"
#include "ui/controls/player_picture.h"
#include "ui/hooks.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"
#include "village/model/village_preset.h"
#include "village/overlay/fix_village_widget.h"
#include "village/overlay/village_widget.h"
#include "village/pets/pet_visuals.h"
#include "village/village_hud.h"

namespace Scripts {

namespace {

constexpr int kBuildButtonMilliseconds = 500;
constexpr float kSecondsBehindStill = 0.2f;
constexpr Vec2 kOpenWipeSize{4000, 4000};

// Screens cannot be switched during a visit, so departure and return get the same answer.
bool IsVisitingFrom(UIScreen screen) { return UIManager::Instance().currentScreen == screen; }

Vec2 PlaceAboveScreen() { return {0, UIManager::Instance().RootCanvasTransform->Size().y}; }

}  // namespace

REGISTER_CLASS(Visit_Popup);

void Visit_Popup::Awake() {
    backButton->onClick.Add(this, [this] { _backClicked = true; });
    UIHooks::Get().IsVisitShowing.Set(this, [] { return *IsShowing; });
}

Task<> Visit_Popup::Process(Task<FriendVillage> villageLoading) {
    auto showing = Hold(*IsShowing);
    // A click from the popup's previous use would end this visit as soon as it arrived.
    _backClicked = false;
    // Runs beside the visit, so a picture that is slow or fails to load does not hold it up.
    LoadHeaderPicture(villageLoading);
    try {
        co_await Depart();
        // Waits for the slower of the two: with the default delay of 1 second, a village loaded in
        // 0.4 still takes 1, and one that needs 3 takes 3. A failed load throws here.
        co_await WhenAll({villageLoading, Awaiters::DelaySeconds(switchDelay)});
        const auto host = villageLoading.Result();
        co_await Arrive(host);
        co_await StayUntilBackClicked(host.village.username);
    } catch (const std::exception&) {
        // The exception stops here so that the return below runs in either case; C++ allows no
        // co_await inside the handler itself.
        Logger::LogException(std::current_exception());
    }
    co_await SwitchScreenBack();
    // Not awaited, so the caller can hide the popup while the rest of the return plays.
    UIManager::Instance().ShowLoading(FinishReturn(std::move(showing)));
}

Task<> Visit_Popup::LoadHeaderPicture(Task<FriendVillage> villageLoading) {
    co_await WhenFinished(villageLoading);
    // Result is read only after a load that succeeded; otherwise the header keeps the picture it
    // has.
    if (villageLoading.IsDone()) co_await PlayerPicture::Load(userIcon, villageLoading.Result().village.photo);
}

Task<> Visit_Popup::Depart() {
    if (IsVisitingFrom(UIScreen::Village)) {
        UIManager::Instance().Disable(UIWidget::BuildMenu_Button);
        co_await Awaiters::DelayMiliseconds(kBuildButtonMilliseconds);
    }
    co_await UIManager::Instance().RootTransition(UIManager::Section::Toolbar, {0, 0}, PlaceAboveScreen(),
                                                  toolbarShowHideTransition);
    background->node->SetActive(true);
    background->color.a = 0;
    backgroundFadeTransition.Fade(background, alpha);
}

Task<> Visit_Popup::Arrive(FriendVillage host) {
    fade_0->SetLocalScale(0);
    fade_0->SetActive(true);
    co_await TweenScale(fade_0, 1, switchDuration / 2);
    // There is no await between here and the showing of the second wipe, so no frame comes between
    // the two covers.
    fade_0->SetActive(false);
    fade_1->SetSizeDelta({0, 0});
    fade_1->SetActive(true);
    // If the build below throws, the guard still takes the wipe away, which would otherwise go on
    // covering the screen.
    const auto uncover = Finally([wipe = fade_1] { wipe->SetActive(false); });

    if (!host.pet.id.empty()) {
        petRoot->SetActive(true);
        petVisuals->Initialize();
        petVisuals->SetPet(std::make_shared<PetState>(host.pet), 1, PetVisualContext::Action);
    }
    VillageHud::Markers()->ResetFixText();
    // From here until the wipe opens, the swap of widgets, backdrop and village goes on under
    // cover.
    HideOwnWidgets();
    background->node->SetActive(false);
    clouds->SetActive(true);

    // GetFriendVillage throws when the location is missing, so a village from there does not reach
    // the fallback of 0.
    const auto village = co_await BuildingManager::Instance().Build(host.village.location.value_or(0), false);
    village->SetValues({host.village.buildingsLevels, host.village.buildingsBroken});
    VillageHud::Overlay()->SetVilage(village, true);
    if (IsVisitingFrom(UIScreen::Slotmachine)) UIManager::Instance().CameraToVillage();
    co_await TweenSize(fade_1, kOpenWipeSize, switchDuration / 2).SetEase(Ease::InCubic);
}

// A widget that was hidden for reasons of its own stays hidden afterwards.
void Visit_Popup::HideOwnWidgets() {
    using enum UIWidget;
    for (const auto id : {SlotMachine_Widget, TopToolbar_Widget, Coins_Widget, EventProgressBar_Widget,
                          PetsButton_Widget, FreeSpinsButton_Widget, User_Widget}) {
        const auto widget = UIManager::GetWidgetNode(id);
        if (!widget || !widget->IsActiveInHierarchy()) continue;
        // SwitchScreenBack enables exactly the widgets noted here.
        hiddenWidgets.push_back(id);
        UIManager::Instance().Disable(id);
    }
}

Task<> Visit_Popup::StayUntilBackClicked(std::string name) {
    userName->SetText(fmt::format(fmt::runtime(userNameText), LiteralText(name)));
    co_await userRootAppearTransition.Slide(userRoot, {0, 0});
    co_await WaitUntil([this] { return _backClicked; });
    // Leaves upwards by more than its own height: a header 200 high moves to 200 * 1.1 + 400 =
    // 620.
    co_await userRootDisappearTransition.Slide(userRoot, {0, userRoot->Size().y * 1.1f + 400});
}

Task<> Visit_Popup::SwitchScreenBack() {
    // The still must be taken and shown before the clouds, the pet and the backdrop go, or their
    // removal would be seen.
    screenshot->sprite = Camera::Main()->RenderToSprite();
    screenshot->node->SetActive(true);
    for (const auto& part : {clouds, petRoot, background->node}) part->SetActive(false);
    // A failure to restore the village is not passed on, so the widgets and the camera below still
    // come back.
    co_await WhenFinished(BuildingManager::Instance().SetSelfVillage());
    co_await Awaiters::DelaySeconds(kSecondsBehindStill);

    // Emptying the list keeps the next visit from enabling these again. It is already empty if the
    // visit failed before Arrive hid anything.
    for (const auto id : std::exchange(hiddenWidgets, {})) UIManager::Instance().Enable(id);
    if (IsVisitingFrom(UIScreen::Slotmachine)) UIManager::Instance().CameraToSlotmachine();
}

// The popup is back in the pool, where a relogin does not reach it, and the toolbar is the manager's.
Task<> Visit_Popup::FinishReturn(Guard showing) {
    co_await BelongTo(UIManager::Instance());
    co_await SlideStillAway();
    co_await UIManager::Instance().RootTransition(UIManager::Section::Toolbar, PlaceAboveScreen(), {0, 0},
                                                  toolbarShowHideTransition);
    if (IsVisitingFrom(UIScreen::Village)) {
        UIManager::Instance().Enable(UIWidget::BuildMenu_Button);
        co_await Awaiters::DelayMiliseconds(kBuildButtonMilliseconds);
    }
    // Let go before the list opens, because this coroutine lives on until the list has shown. If
    // an earlier step throws, the guard ends with the coroutine.
    showing.Release();
    co_await TuksList_Popup::FetchAndShow();
}

// The popup is back in the pool by now, so the still leaves on the canvas itself, and goes with it.
Task<> Visit_Popup::SlideStillAway() {
    const auto still = screenshot->node;
    still->SetParent(UIManager::Instance().PopupCanvas()->node);
    co_await BelongTo(still);
    returnSound.Play();
    co_await screenHideTransition.Slide(still, {UIManager::Instance().RootCanvasTransform->Size().x, 0});
    // The still goes back under the popup for the next visit. Its position is set after the
    // parent, to which it is relative, and the picture is dropped.
    still->SetActive(false);
    still->SetParent(node);
    still->SetAnchoredPosition({0, 0});
    screenshot->sprite = {};
}

}  // namespace Scripts
