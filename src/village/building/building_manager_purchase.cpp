/*
 * Carries a purchase or repair of a building from the tap to the end of its animation. Upgrade
 * collects the guards in a Purchase, shows the works while the request is under way, and then
 * moves the Purchase into Confirm, Refuse or RefuseAsAttacked. These release some guards early,
 * and the rest go with the Purchase, however the flow ends. The animation after a confirmed
 * purchase is tracked separately in upgradeTasks, one slot per building, so that another building
 * can be bought meanwhile.
 */
#include "backend/graphql/pay_load.h"
#include "backend/inventory/inventory_update_task.h"
#include "backend/records/village.h"
#include "backend/request_manager.h"
#include "core/analytics/analytics_collector.h"
#include "core/analytics/parameter_settings.h"
#include "core/assets/asset_manager.h"
#include "core/pool/dynamic_pool.h"
#include "engine/particles/particle_system.h"
#include "engine/tasks/combine.h"
#include "ui/controls/item_pointer.h"
#include "ui/popups/text_popup.h"
#include "village/build_menu/build_menu_item.h"
#include "village/build_menu/build_menu_widget.h"
#include "village/building_manager.h"
#include "village/model/village_builder.h"
#include "village/model/village_preset.h"
#include "village/model/village_prices.h"
#include "village/overlay/fix_village_widget.h"
#include "village/overlay/village_widget.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

constexpr float kWorksFadeTime = 2;
constexpr auto kVillageState =
    InventoryFlags::coins | InventoryFlags::stars | InventoryFlags::buildingsLevels | InventoryFlags::buildingsBroken;

void ReportPurchase(int building, int newLevel, bool isRepair, const std::string& itemName) {
    const auto& prices = VillagePrices::OfBuilding(building);
    // Level 3 was bought at index 2 of the price list, so it is reported as going from 2 to 3. The
    // clamp keeps the index inside the list for a level of 0 or one beyond the last price. A
    // repair reports the list price of the level it restores.
    const int previousLevel = std::clamp(newLevel, 1, static_cast<int>(prices.size())) - 1;
    const int fullPrice = prices[previousLevel];
    AnalyticsCollector::Instance().SendEvent(EventType::build,
                                             {{"coinsspentBase", ParameterSettings::GetBase(fullPrice)},
                                              {"coinsspentExp", ParameterSettings::GetExp(fullPrice)},
                                              {"buildType", isRepair ? "fix" : "buy"},
                                              {"itemName", itemName},
                                              {"currentLevel", previousLevel + 1},
                                              {"previousLevel", previousLevel}});
}

void StoreInInventory(const BuildPayload& reply) {
    auto& inventory = Inventory::Instance();
    inventory.Stars.SetValue(reply.stars);
    inventory.buildingsLevels = reply.buildingsLevels;
    inventory.buildingsBroken = reply.buildingsBroken;
    inventory.Coins.SetValue(reply.coins);
}

/// An attack may have landed since the last news from the server.
void CatchUpOtherBuildings(VillagePreset& village, int bought, const BuildPayload& reply) {
    for (int i = 0; i < village.BuildingCount(); ++i) {
        auto& site = village.upgradables[i];
        const int level = reply.buildingsLevels.at(i);
        const bool isBroken = reply.buildingsBroken.at(i);
        // Only sites that differ are redrawn. The bought one is left out because UpgradeTask
        // replaces its model with an animation.
        if (i != bought && (site.real != level || site.isBroken != isBroken)) site.SetActive(level, isBroken);
    }
}

Ref<Text_Popup> CreateAttackedNotice() {
    const auto popup = Text_Popup::Initialize();
    const auto content = popup->pointer->GetPointer<Label>("ContentText");
    popup->pointer->GetPointer<Label>("HeaderText")->SetText("Attention!");
    content->SetText("The item you're trying to\nbuild has just been\nattacked! Please try again!");
    popup->ApplyPreset("Attention", content);
    return popup;
}

}  // namespace

/// One purchase, and everything that it holds until it ends.
struct BuildingManager::Purchase {
    Ref<VillagePreset> village;
    int building;
    bool isRepair;
    std::string itemName;

    // Members are destroyed in reverse order, so a Purchase that is dropped midway gives up
    // `request` first and `focusLocker` last.
    Guard focusLocker;
    Guard upgrading;
    Guard worker;
    /// Only for the purchase that completes the village.
    Guard screenLock;
    /// No other purchase can begin while this is held.
    Guard request;

    Upgradable& Site() const { return village->upgradables.at(building); }
};

Task<> BuildingManager::Upgrade(int building, bool isBroken) {
    // One request at a time for the whole village, and none for a building whose worker is still
    // held, which lasts through its animation.
    if (buildingsWorkers.at(building) || isWaitForResponse) co_return;
    auto purchase = BeginPurchase(building, isBroken);

    // A slow fetch from before the purchase would undo it.
    InventoryUpdateTask::Supersede(kVillageState);
    // Counted before the request goes out, so that a refresh during the request or the opening
    // animation shows up as a difference.
    const int refreshes = Inventory::Instance().coinRefreshes;
    auto& server = RequestManager::Instance();
    // Started here and awaited after the works have begun, so the animation and the request
    // overlap.
    const auto request = isBroken ? server.Repair(building) : server.Build(building);
    co_await ShowWorksBeginning(purchase.village, building);
    const auto reply = co_await request;

    const auto error = reply.AnyError();
    if (!error) {
        // A refresh since the request may have brought an attack, which the reply knows nothing of.
        const bool isOvertaken = Inventory::Instance().coinRefreshes != refreshes;
        co_await Confirm(std::move(purchase), reply.result);
        if (isOvertaken && !isAscending) InventoryUpdateTask::Update(kVillageState, true, true);
    } else if (*error == "BROKEN_BUILDING" && !isBroken) {
        co_await RefuseAsAttacked(std::move(purchase));
    } else {
        co_await Refuse(std::move(purchase), *error);
    }
}

// Takes the guards, then shows the effects that need no reply: the sound, the lower coin count and
// the return to the village screen.
BuildingManager::Purchase BuildingManager::BeginPurchase(int building, bool isBroken) {
    const auto village = villageInstance;
    auto& site = village->upgradables.at(building);
    Purchase purchase{.village = village,
                      .building = building,
                      .isRepair = isBroken,
                      .itemName = site.GetBaseBuilding()->name,
                      .focusLocker = RequestManager::RefreshFocusLockers->Hold("UPGRADE_VILLAGE"),
                      .upgrading = HoldUpgrading(),
                      .worker = Hold(buildingsWorkers[building]),
                      .screenLock = IsLastBuilding(building) ? VillageHud::LockScreen() : Guard(),
                      .request = Finally([this, village, building] {
                          isWaitForResponse = false;
                          EndWorks(0);
                          village->upgradables[building].isWaitingForResponse = false;
                      })};
    // Raised only once the guard that lowers them exists, so a failure while the Purchase is being
    // put together leaves neither flag set.
    isWaitForResponse = site.isWaitingForResponse = true;

    VillageHud::Overlay()->buildingBuySound.Play();
    // Only the counter drops, by the price that the row last showed: 900 coins and a price of 250
    // show 650. The inventory keeps its 900 until the server's figures arrive, and Refuse resets
    // the counter from it.
    VillageHud::Coins()->SetAnimatedCoins(Inventory::Instance().Coins - site.currentPrice, 0);
    UIManager::Instance().SwitchScreen(UIScreen::Village, [village, building] {
        // The purchase may have ended, or the village gone, by the time the screen has switched.
        // Locking the row then would leave it locked with no request to wait for.
        if (!village || !village->upgradables[building].isWaitingForResponse) return;
        VillageHud::BuildMenu()->items.at(building)->DisableBuy();
    });
    return purchase;
}

Task<> BuildingManager::ShowWorksBeginning(Ref<VillagePreset> village, int building) {
    co_await GetBuildParticle();
    fxLoop = DynamicPool::Instance().Get(villageBuilder->buildParticleLoop);
    fxLoop->node->SetPosition(village->upgradables[building].GetBaseBuilding()->Position());
    VillageHud::Overlay()->buildingBuildSound.Play();
    VillageHud::Markers()->HideFixItem(building);

    // An empty site has no old model to shrink, so there is nothing to delay for.
    if (!village->upgradables[building].GetCurrentBuilding()) co_return;
    co_await Delay(villageBuilder->oldDownscaleDelay);
    // Looked up again after the delay, as a refresh may have replaced the model in the meantime.
    village->Shrink(village->upgradables[building].GetCurrentBuilding());
}

// Loads both effects on first use and keeps them in the table, so later purchases go straight on.
// The local `table` makes sure that a result lands in the table whose reference was loaded, even
// if villageBuilder changes during the wait.
Task<> BuildingManager::GetBuildParticle() {
    auto& assets = AssetManager::Instance();
    const auto table = villageBuilder;
    if (!table->buildParticle) {
        table->buildParticle =
            co_await assets.LoadAssetTask<ParticleSystem>(table->buildParticleAsset, "Build Particle");
    }
    if (!table->buildParticleLoop) {
        table->buildParticleLoop =
            co_await assets.LoadAssetTask<ParticleSystem>(table->buildParticleAssetLoop, "Build Particle Loop");
    }
}

void BuildingManager::EndWorks(float fadeTime) {
    // Emptying fxLoop makes a second call do nothing. The request guard calls EndWorks(0) on
    // release, which would otherwise cut short a fade already begun by Confirm or Refuse.
    const auto works = std::exchange(fxLoop, nullptr);
    if (!works) return;
    works->Stop();
    DynamicPool::Instance().Return(works, fadeTime);
}

Task<> BuildingManager::Refuse(Purchase purchase, std::string error) {
    purchase.screenLock.Release();
    // The reply may have been lost after the server took the coins, so the buildings are fetched as well.
    const InventoryUpdateTask update(kVillageState, true, false);
    co_await update.updateTask;

    EndWorks(kWorksFadeTime);
    // Goes before the state is drawn again, because a row stays locked for as long as its site is
    // waiting for a response.
    purchase.request.Release();
    VillageHud::Coins()->SetInventoryCoins(Inventory::Instance().Coins);
    co_await update.ApplyToVisual();
    // Brings back the model that ShowWorksBeginning shrank. An empty site has none, and Grow
    // ignores that.
    purchase.village->Grow(purchase.Site().GetCurrentBuilding());

    if (error == "NOT_ENOUGH_COINS") VillageHud::OfferCoins();
    CelebrateIfCompleted();
}

Task<> BuildingManager::RefuseAsAttacked(Purchase purchase) {
    purchase.screenLock.Release();
    co_await InventoryUpdateTask::Update(kVillageState, true, false);

    // Both go before the redraw, so the rows come back unlocked and the building can be tried
    // again while the notice is open. Releasing the request also ends the works, without a fade.
    purchase.request.Release();
    purchase.worker.Release();
    const auto& inventory = Inventory::Instance();
    // The sites are updated before this task first waits, so ApplyVillage below already reads the
    // new levels. The rest of the animation runs beside the notice.
    const auto redraw =
        purchase.village->UpdateStateWithBrokenBuilding({inventory.buildingsLevels, inventory.buildingsBroken});
    VillageHud::BuildMenu()->ApplyVillage(purchase.village);
    VillageHud::Toolbar()->SetInventoryStars(inventory.Stars, false);
    VillageHud::Coins()->SetAnimatedCoins(inventory.Coins, 0);

    co_await WhenAll({CreateAttackedNotice()->Show(), redraw});
    VillageHud::Markers()->SetUpFixText();
}

// Settles the numbers first and animates last, so that the inventory, the sites and the counters
// agree before another purchase can start.
Task<> BuildingManager::Confirm(Purchase purchase, BuildPayload reply) {
    const int building = purchase.building;
    // Not one more than before: a pushed refresh may have brought the new level already.
    const int level = std::min(reply.buildingsLevels.at(building), purchase.Site().TopLevel());
    ReportPurchase(building, level, purchase.isRepair, purchase.itemName);
    StoreInInventory(reply);
    VillageHud::Coins()->SetAnimatedCoins(reply.coins, 0);

    // Only `real` moves here. ModifyBuilding needs `current` unchanged to find the old model, and
    // brings it level afterwards.
    purchase.Site().real = level;
    // The levels in the reply belong to the village at its location, and would be wrong for the
    // sites of another one.
    if (Inventory::Instance().Location == reply.location) CatchUpOtherBuildings(*purchase.village, building, reply);
    VillageHud::Markers()->SetUpFixText(reply.buildingsBroken);

    EndWorks(kWorksFadeTime);
    // Other buildings can be bought from here on, while `worker` keeps this one busy until
    // UpgradeTask is done.
    purchase.request.Release();
    co_await UpgradeTask(building, reply.stars, upgradeTasks[building].emplace().Token());
}

// The token does not reach ModifyBuilding, so cancelling leaves the model change running and only
// holds back the celebration.
Task<> BuildingManager::UpgradeTask(int building, int stars, CancellationToken token) {
    auto slot = Finally([this, building] { upgradeTasks[building].reset(); });
    co_await villageInstance->ModifyBuilding(building, stars);
    VillageHud::BuildMenu()->ApplyVillage(villageInstance);
    // Emptied before the event, so that listeners who ask IsUpgradeFinished no longer count this
    // building. The guard covers a flow that ends earlier.
    slot.Release();
    (*OnSuccessUpgrade)();
    if (!token.IsCancelled()) CelebrateIfCompleted();
}

bool BuildingManager::IsUpgradeFinished() const {
    return std::ranges::none_of(upgradeTasks, [](const auto& slot) { return slot.has_value(); });
}

bool BuildingManager::IsCanApplyVillage(const Ref<VillagePreset>& village) const {
    for (int i = 0; i < kBuildings; ++i) {
        if (!upgradeTasks[i]) continue;
        const auto& given = village->upgradables.at(i);
        const auto& shown = villageInstance->upgradables.at(i);
        // An animating building that looks the same in both villages gains nothing from the new
        // one, which would only interrupt it. With level 3 intact on screen, a given level 3
        // intact is turned down, while a broken level 3 may be applied.
        if (given.current == shown.current && given.isBroken == shown.isBroken) return false;
    }
    return true;
}

void BuildingManager::StopUpgradeAnimation() {
    for (auto& slot : upgradeTasks) {
        // Cancelled before the slot is emptied, as the flow keeps only a token and learns of it
        // from there.
        if (slot) slot->Cancel();
        slot.reset();
    }
}

Guard BuildingManager::HoldUpgrading() {
    // Holds overlap: a purchase makes it 1 and its flying star 2, and isUpgrading falls only when
    // both have let go, in whichever order.
    ++upgradingHolds;
    isUpgrading = true;
    return Finally([self = Ref(this)] {
        if (--self->upgradingHolds == 0) self->isUpgrading = false;
    });
}

void BuildingManager::OnStarsFXEnd(int stars) const {
    // While another purchase or star is under way, this figure may already be out of date, so the
    // last one to finish sets it.
    if (!isUpgrading) VillageHud::Toolbar()->SetInventoryStars(stars, false);
}

}  // namespace Scripts
