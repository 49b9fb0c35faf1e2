/*
 * Carries the player from the slot machine to the target's village. TransitUserIcon borrows the
 * avatar frame of the slot machine and flies it onto the plate, and SwitchScreenAndBuildVillage
 * waits for the raid data, builds the village, swaps the scenes and lets the holes and attempts
 * appear. They share `target`, which the raid data may replace midway, and the frame, which stays
 * hidden from the end of the flight until the scenes are swapped.
 */
#include "combat/combat_text.h"
#include "combat/raid/raid_widget.h"
#include "core/async/awaiters.h"
#include "core/format/int_extension.h"
#include "core/pool/dynamic_pool.h"
#include "slots/slot_machine_widget.h"
#include "ui/audio/sound_manager.h"
#include "ui/controls/player_picture.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"
#include "village/model/village_preset.h"

namespace Scripts {
namespace {

constexpr float kSymbolCameraSeconds = 5;
constexpr int kOrderAboveShutter = 2;

}  // namespace

Task<> Raid_Widget::PlaySymbolAnim() {
    BorrowCamera();
    raidSymbol = DynamicPool::Instance().Get(raidSymbolTemplate, add_camera->root);
    raidSymbol->SetPosition(SlotMachineCenter(raidSymbolDistance));
    // Has to follow the symbol's attachment, as it works on the children that the camera has at
    // that moment.
    add_camera->ApplyLayerToAllChilds();
    symbolSound.Play();
    co_await ShowBackground(backgroundShowTransition);
    backgroundHideTransition.Fade(background, 0);
    // The lambda holds its own copy of the camera, so this one is returned even if add_camera has
    // changed in the meantime.
    After({this}, kSymbolCameraSeconds, [camera = add_camera] { AddCamManager::Instance().Return(camera); });
}

Task<> Raid_Widget::TransitUserIcon() {
    const auto icon = SlotMachine_Widget::Find()->zd_icon;
    const auto frame = SlotMachine_Widget::Find()->zd_background->node;
    // The flight changes the frame's parent, order, position and size, so these are kept for
    // putting it back. The scale isn't kept, because FlyToPlate ends with it at 1.
    const auto home = frame->Parent();
    const int homeIndex = frame->SiblingIndex();
    const Vec2 homePosition = frame->AnchoredPosition();
    const Vec2 homeSize = frame->SizeDelta();

    icon->node->SetActive(false);
    co_await Awaiters::DelaySeconds(iconBlitTimer);
    icon->node->SetActive(true);
    avatarStart.Play();
    co_await icon_upscale.Scale(frame, iconUpscaleValue);
    co_await icon_hover.SlideY(frame, icon_HoverPower);

    FillPlate();
    // Both texts start at 0 so that AppearZandorStrings can grow them once the frame has landed.
    userName->node->SetLocalScale(0);
    coinsAmount->node->SetLocalScale(0);
    // The plate's own picture stays hidden during the flight, or the avatar would be seen twice.
    userIcon->node->SetActive(false);
    userIconBackground->node->SetActive(false);
    co_await FlyToPlate(frame);

    userIconBackground->node->SetActive(true);
    // Hidden before it moves home, so the jump isn't seen. SwitchScreenAndBuildVillage turns it on
    // again.
    frame->SetActive(false);
    // The parent comes first, since the sibling index and anchored position below are relative to
    // it.
    frame->SetParent(home);
    frame->SetSiblingIndex(homeIndex);
    frame->SetAnchoredPosition(homePosition);
    frame->SetSizeDelta(homeSize);
    AppearZandorStrings();
    co_await Awaiters::DelaySeconds(iconBlitTimer);
    userIcon->node->SetActive(true);
}

Task<> Raid_Widget::FlyToPlate(Ref<Node> frame) {
    frame->SetParent(node, true);
    // Read after the change of parent, so that start and end are both in this widget's space.
    const Vec3 from = frame->LocalPosition();
    const Vec2 startSize = frame->Size();
    // The plate is put at its shown place just to measure where its icon will be, then set back to
    // hidden below. There is no wait in between, so the player doesn't see it.
    userRoot->SetAnchoredPosition({0, zandorShowPosition});
    const Vec3 to = node->ToLocal(userIconBackground->node->Position());

    userRoot->SetAnchoredPosition({0, zandorHidePosition});
    zandorShow.SlideY(userRoot, zandorShowPosition);
    avatarFinish.Play();
    uiPlates.Play();
    // Scale and size change evenly, while x and y follow their own curves, which can bend the
    // path. From a scale of 1.5 the frame is at 1.25 halfway. The clamp stops a curve that
    // overshoots from carrying the frame past its goal.
    const auto fly = [this, frame, from, to, startSize](float progress) {
        frame->SetLocalScale(Mix(iconUpscaleValue, 1.0f, progress));
        frame->SetSize(Mix(startSize, userIconBackground->node->Size(), progress));
        frame->SetLocalPosition({Mix(from.x, to.x, Clamp01(icon_xCurve.Evaluate(progress))),
                                 Mix(from.y, to.y, Clamp01(icon_yCurve.Evaluate(progress))), 0});
    };
    co_await TweenValue(frame, 0, 1, icon_transitionDuration, fly).SetDelay(icon_transitionDelay);
}

// Writes whatever `target` is now, so it must run again whenever the target is replaced.
void Raid_Widget::FillPlate() const {
    userName->SetText(fmt::format(fmt::runtime(userNameFormat), CombatText::ShownName(target->username)));
    coinsAmount->SetText(IntExtension::GetCoinsFormated(target->maxReward));
    PlayerPicture::Load(userIcon, target->photo);
}

Task<> Raid_Widget::AppearZandorStrings() {
    co_await zandorStringsAppear.Scale(userName->node, 1);
    co_await zandorStringsAppear.Scale(coinsAmount->node, 1);
}

Task<RaidPayload> Raid_Widget::SwitchScreenAndBuildVillage(Task<RaidPayload> raidData) {
    const auto raid = co_await raidData;
    // The target may have gone, and the request been repeated for another.
    target = raid.target;
    FillPlate();
    co_await Awaiters::DelaySeconds(switchDelay);
    // The task is kept in a variable because the loading screen follows it before its result is
    // awaited.
    const auto building = BuildingManager::Instance().Build(target->location.value(), false);
    UIManager::Instance().ShowLoading(building);
    villageToRaid = co_await building;

    // Lifts the plate above the shutter while the scenes change behind it; the override is dropped
    // once the village is shown.
    userRootCanvas->overrideSorting = true;
    userRootCanvas->sortingOrder = kOrderAboveShutter;
    SoundManager::Instance().PlayMusic(SoundManager::MusicTheme::Special);
    transfer.Play();
    // The swap waits for the shutter, so that the slot machine isn't seen vanishing.
    co_await GrowthShutter();
    SlotMachine_Widget::Find()->zd_background->node->SetActive(true);
    HideSlotMachine();
    ShowEnemyVillage(villageToRaid, *target);
    userRootCanvas->overrideSorting = false;

    co_await ShowHolesAndCounter();
    co_return raid;
}

Task<> Raid_Widget::ShowHolesAndCounter() {
    for (const auto& hole : RaidTargets()) {
        hole->SetActive(true);
        aimAppear.Play();
        co_await Awaiters::DelaySeconds(rt_AppearDelay);
    }
    // Keeps just the last marker's tween. The markers share one transition and start one after
    // another, so when the last has finished the others have too.
    Tween appearing;
    for (const auto& marker : attempts) {
        marker->SetLocalScale(0);
        marker->SetActive(true);
        appearing = attemptAppear.Scale(marker, 1);
        co_await Awaiters::DelaySeconds(attemptAppearDelay);
    }
    co_await appearing;

    // The same condition as in BringInResult, which slides this plate out again.
    if (mul > 1) topBetShowTransition.SlideY(topBetRoot, topTextShownPos);
    stolenAmountText->SetText("0");
    co_await stolenAmountShow.SlideY(stolenAmountRoot, stolenAmountShowPosition);
}

}  // namespace Scripts
