/*
 * Turns a pushed attack or raid into a banner, a count in the level's analytics and an update of
 * what is on screen. Both handlers build their banner through AnnounceNotice and then pass control
 * to the base payload. The attack waits for the base before it refreshes buildings and shields,
 * while the raid shows the coin balance first.
 */
#include "combat/news/combat_notices.h"

#include "combat/coin_credit.h"
#include "combat/combat_text.h"
#include "combat/combat_widget.h"
#include "combat/news/notification_widget.h"
#include "core/analytics/current_level_data.h"
#include "core/assets/asset_manager.h"
#include "core/format/int_extension.h"
#include "core/logging/logger.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "ui/hooks.h"
#include "ui/hud/top_toolbar_widget.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"

namespace Scripts {
namespace {

// The values come by copy because the other player's name is added to them here. The text key has
// to exist among the templates.
void AnnounceNotice(const NotifyPayload& notice, const std::string& textKey, CombatText::Values values = {}) {
    const auto banner = UIManager::GetWidget<Notification_Widget>(UIWidget::Notification_Widget);
    values["username"] = CombatText::Colored(banner->color1, CombatText::ShownName(notice.zandorInfo.username));
    banner->Notificate(CombatText::Fill(GameParams::Instance().NOTIFICATIONS_TEXTS_TEMPLATES.at(textKey), values),
                       AssetManager::Instance().LoadIcon(notice.zandorInfo.photo), notice.timestamp);
}

bool IsLookingAtOwnVillage() {
    return UIManager::GetWidgetNode(UIWidget::Village_Widget)->IsActiveInHierarchy() && !CombatWidget::IsAnyShowing() &&
           !UIHooks::Get().IsVisitShowing();
}

}  // namespace

Task<> AttackNotifyPayload::OnReceiveDataTask() {
    // A notice without the field counts as an attack that got through.
    const bool isBlocked = hasShields.value_or(false);
    AnnounceNotice(*this, isBlocked ? "ATTACKED_FAIL" : "ATTACKED_SUCCESS");
    // The choice yields a reference, so exactly one of the two counters goes up.
    ++(isBlocked ? CurrentLevelData::Current().wasShield : CurrentLevelData::Current().wasAttacked);
    co_await NotifyPayload::OnReceiveDataTask();

    Logger::LogError("Attack on me was sucess.");
    // The buildings are redrawn only while the village is in view, but the shield count below is
    // set in either case.
    if (IsLookingAtOwnVillage()) BuildingManager::Instance().UpdateVillageBuildings();
    UIManager::GetWidget<TopToolbar_Widget>(UIWidget::TopToolbar_Widget)
        ->SetInventoryShields(Inventory::Instance().Shields);
}

void RaidNotifyPayload::OnReceiveData() {
    Logger::LogError("Raid on me was success.");
    ShowCoinBalance();
    AnnounceNotice(*this, "RAIDED", {{"stolen", IntExtension::GetCoinsFormated(stolen.value_or(0))}});
    ++CurrentLevelData::Current().wasRaided;
    NotifyPayload::OnReceiveData();
}

}  // namespace Scripts
