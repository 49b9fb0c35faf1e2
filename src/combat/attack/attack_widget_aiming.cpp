/*
 * Lets the player aim and sends the strike until the server accepts one. Each round, WaitForAim
 * takes a tap on the zones from GetAimingRects and stores the building's index, which
 * AttackInteractive sends together with the levels the player saw. If the buildings have changed,
 * RefreshAttackVillage updates the target and prepares a new tap awaiter, which the next round
 * picks up. The aim icons on screen belong to the current awaiter and are cleared after its tap.
 */
#include "backend/graphql/pay_load.h"
#include "backend/request_manager.h"
#include "combat/attack/aim_zones.h"
#include "combat/attack/attack_widget.h"
#include "core/extensions/transform_extension.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "engine/canvas/coordinates.h"
#include "ui/controls/item_pointer.h"
#include "ui/popups/text_popup.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"
#include "village/model/village_preset.h"

namespace Scripts {

Task<AttackPayload> Attack_Widget::AttackInteractive() {
    while (true) {
        co_await WaitForAim();
        // The known levels go along so that the server can refuse a strike on a village that has
        // changed, with DIFFERENT_BUILDINGS_STATES.
        const auto reply = co_await RequestManager::Instance().Attack(
            selectedInventoryForAttack.globalId, shoosedBuilding, selectedInventoryForAttack.buildingsLevels);
        const auto error = reply.AnyError();
        if (!error) {
            currectSound.Stop();
            currectSound = planeFly.Play();
            co_return reply.result;
        }
        if (error == "ZANDOR_NOT_FOUND") {
            // The task is not awaited here; the loop goes straight back to WaitForAim.
            ChaingeTargetVillageToRandom();
            continue;
        }
        // After any other failure the player simply aims again: the server pays a repeated strike only once.
        if (error == "DIFFERENT_BUILDINGS_STATES") co_await RefreshAttackVillage();
        // WaitForAim has hidden the profile, so it must return before the next round.
        co_await ShowUserProfile();
    }
}

Task<> Attack_Widget::WaitForAim() {
    // An awaiter may be ready already, as after RefreshAttackVillage. Making another would call
    // GetAimingRects again and lay a second set of icons over the first.
    if (!mainTapAwaiter) mainTapAwaiter = std::make_shared<TapAwaiter>(Ref(this), GetAimingRects());
    // The local copy keeps the awaiter alive during the wait, even if the field changes meanwhile.
    const auto aim = mainTapAwaiter;
    co_await *aim;
    shoosedBuilding = ClickedRect;
    mainTapAwaiter = nullptr;
    tap.Play();
    co_await HideUserProfile();
    ReturnAiming();
}

// Besides computing the zones, shows an icon for each built building and raises onAimingAppear, so
// each call needs a later ReturnAiming.
TapAwaiter::Triggers Attack_Widget::GetAimingRects() {
    const auto camera = Camera::Main();
    AimZones zones;
    for (int index = 0; index < villageToAttack->BuildingCount(); ++index) {
        const auto& building = villageToAttack->upgradables[index];
        // Zones carry the building's own index, so a skipped one shifts nothing: real levels 0, 2,
        // 1 give zones for buildings 1 and 2.
        if (building.real < 1) continue;
        const Rect onScreen =
            BoundsExtension::GetRectangle(TransformExtension::GetBounds(building.GetCurrentBuilding()), camera);
        const auto anchor = building.attackAimingAnchor;
        // Without an anchor the icon sits in the middle of the building's rectangle, at scale 1.
        const Vec2 aimPoint = anchor ? Vec2(camera->WorldToScreenPoint(anchor->Position())) : onScreen.Center();
        zones.Add(index, onScreen, aimPoint, aimTriggerSize);
        ShowAimIcon(aimPoint, anchor ? anchor->LocalScale() : Vec3(1));
    }
    onAimingAppear(zones.buildings);
    return zones.taps;
}

void Attack_Widget::ShowAimIcon(Vec2 screenPoint, Vec3 scale) {
    const auto icon = aimInstances.emplace_back(DynamicPool::Instance().Get(aimIcon, node));
    // A pooled icon may still have tweens from its last use, which would disturb the growth from 0
    // started below.
    KillTweens(icon);
    icon->SetPosition(ScreenToWorld(*node, screenPoint));
    icon->SetLocalScale(0);
    aimIconAppearTransition.Scale(icon, scale);
}

void Attack_Widget::ReturnAiming() {
    for (const auto& icon : std::exchange(aimInstances, {})) {
        // Stops an appearing icon from growing against the shrinking that starts next.
        KillTweens(icon);
        aimIconDisappearTransition.Scale(icon, 0);
        // The return is delayed by the transition's length; otherwise the icon could be reused
        // while it is still shrinking.
        DynamicPool::Instance().Return(icon, aimIconDisappearTransition.length());
    }
}

Task<> Attack_Widget::RefreshAttackVillage() {
    Logger::LogError("Refresh attack village...");
    co_await ExplainRefresh();
    auto& target = selectedInventoryForAttack;
    const auto present = co_await RequestManager::Instance().GetVillage(target.globalId);
    // exchange stores the new location and yields the old one, so a move from 3 to 4 compares 3
    // with 4 and gives true.
    const bool hasMoved = std::exchange(target.location, present.location) != present.location;
    target.buildingsLevels = present.buildingsLevels;
    target.buildingsBroken = present.buildingsBroken;
    // The revenge list must know when the random target has nothing left to strike, or it would offer no way out.
    auto& random = RequestManager::Instance().lastRandomInventory;
    if (random && random->globalId == target.globalId) random = target;

    const PresetValues values{target.buildingsLevels, target.buildingsBroken};
    if (hasMoved) {
        Logger::LogError("Switch location on attack village!");
        // Another location needs another village built; at the same one, the standing village only
        // takes the new values.
        villageToAttack = co_await BuildingManager::Instance().Build(target.location.value(), false);
        villageToAttack->SetValues(values);
        Logger::LogError("Village loaded!");
    } else {
        co_await villageToAttack->UpdateStateWithAttack(values);
    }
    // Must come after the village has its new state, because the zones are measured from the
    // buildings as they stand.
    mainTapAwaiter = std::make_shared<TapAwaiter>(Ref(this), GetAimingRects());
}

Task<> Attack_Widget::ExplainRefresh() {
    const auto loading = RequestManager::Instance().GetFriends();
    UIManager::Instance().ShowLoading(loading);
    const auto friends = co_await loading;
    const bool isFriend =
        std::ranges::find(friends, selectedInventoryForAttack.username, &PublicInventory::username) != friends.end();

    const auto popup = Text_Popup::Initialize();
    const auto content = popup->pointer->GetPointer<Label>("ContentText");
    popup->pointer->GetPointer<Label>("HeaderText")->SetText("Attack");
    content->SetText(fmt::format("Refreshing {}'s\nfarm, try again.", isFriend ? "friend" : "player"));
    popup->ApplyPreset("Attack", content);
    // The popup is not waited for, so the refresh goes on behind it.
    popup->Show();
}

}  // namespace Scripts
