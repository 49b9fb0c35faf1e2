/*
 * Runs a raid from start to end: setup, the symbol and picture animations, the move to the
 * target's village, the digging, the report, the result and the way back. Process is the spine and
 * awaits the steps in order, while some animations run alongside. The target is stored at the
 * start, and the plates and the report read it from there. Props borrowed from the pool go back
 * when Process ends, even by an exception.
 */
#include "combat/raid/raid_widget.h"

#include "combat/combat_text.h"
#include "core/analytics/analytics_collector.h"
#include "core/analytics/current_level_data.h"
#include "core/analytics/parameter_settings.h"
#include "core/async/awaiters.h"
#include "core/extensions/string_extension.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "engine/animation/animator.h"
#include "slots/slot_machine_widget.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"
#include "village/model/village_preset.h"

namespace Scripts {

REGISTER_CLASS(Raid_Widget);

void Raid_Widget::Start() {
    CombatWidget::Start();
    for (const auto& plate : {diggingResultRoot, coinsResultRoot, emptyResultRoot}) plate->SetActive(false);
    // The resting place is remembered because each dig with coins moves the plate away, and it has
    // to be put back afterwards.
    diggingResultRootPos = diggingResultRoot->AnchoredPosition();
    for (const auto& marker : attempts) marker->SetLocalScale(0);
    perfectRaid->SetLocalScale(0);
    raidBragButton->onClick.Add(this, &Raid_Widget::RaidBrag);
}

Task<> Raid_Widget::Process(Task<RaidPayload> raidData) {
    Setup();
    // Setup has taken the target from the inventory. If the reply is already here, its target
    // replaces that one before the picture is shown.
    if (raidData.IsDone()) target = raidData.Result().target;
    // Created before the first wait, so the props are returned however the rest of the raid ends.
    const auto cleanUp = Finally([this] { ReturnProps(); });
    co_await HideToolbar();
    PlaySymbolAnim();
    co_await Awaiters::DelaySeconds(symbolAnimationDuration);
    co_await TransitUserIcon();

    // Started here but awaited only below, so the village is prepared while the balloons hide and
    // the loading display covers what remains.
    const auto arrival = SwitchScreenAndBuildVillage(raidData);
    co_await HideBalloons();
    UIManager::Instance().ShowLoading(arrival);
    const auto raid = co_await arrival;
    // Counted before the first dig, with the multiplier applied: a reward of 300000 at a
    // multiplier of 3 adds 900000.
    CurrentLevelData::Current().incomeGold += raid.possibleReward * mul;

    co_await DiggingSequence(raid.rewards);
    Logger::Log("Raid Log: digging finished");
    ReportRaid(raid);
    Logger::Log("Raid Log: show result");
    co_await ShowResult(raid);

    transitBack.Play();
    co_await SwitchScreenBack();
    // The next target and the player's own buildings are loaded only after the screen has switched
    // back.
    Inventory::Instance().LoadZandor();
    BuildingManager::Instance().UpdateVillageBuildings();
}

std::vector<Ref<Node>> Raid_Widget::RaidTargets() const {
    return villageToRaid ? villageToRaid->raidTargets : std::vector<Ref<Node>>();
}

void Raid_Widget::Setup() {
    BeginVisit();
    target = Inventory::Instance().zandor.Value();
    stolenCoinsAmount = 0;
    // Without a multiplier the bet plates are left as they are.
    if (mul > 1) {
        topBetText->SetText(CombatText::WinTimes(mul));
        topBetRoot->SetAnchoredPosition({0, topTextHidedPos});
        ResetBottomPlate(CombatText::WinTimes(mul));
    }
    SetUpBrag();
}

void Raid_Widget::ReturnProps() {
    // The cleanup can run after the widget has been destroyed, when its members must not be
    // touched.
    if (!IsAlive()) return;
    DynamicPool::Instance().Return(std::exchange(raidSymbol, nullptr));
    for (const auto& dig : std::exchange(diginstances, {})) DynamicPool::Instance().Return(dig);
    // A raid that failed before the shutter closed has left the slot machine without its target's picture.
    if (const auto machine = SlotMachine_Widget::Find()) machine->zd_background->node->SetActive(true);
}

void Raid_Widget::ReportRaid(const RaidPayload& raid) const {
    AnalyticsCollector::Instance().SendEvent(EventType::raid,
                                             {{"enemyName", StringExtension::GetFirstWord(target->username)},
                                              {"enemyId", target->globalId},
                                              {"enemyFarmLvl", target->location.value()},
                                              {"enemyCoinBase", ParameterSettings::GetBase(target->maxReward * mul)},
                                              {"enemyCoinExp", ParameterSettings::GetExp(target->maxReward * mul)},
                                              {"rewardBase", ParameterSettings::GetBase(raid.possibleReward * mul)},
                                              {"rewardExp", ParameterSettings::GetExp(raid.possibleReward * mul)}});
}

}  // namespace Scripts
