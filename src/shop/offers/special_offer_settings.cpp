/*
 * Brings the server's offers to the screen in two stages: a fetch replaces the shared list, and a
 * set-up applies that list to the running offers. Each record is matched by id to a row of the
 * offers table, then either refreshes the offer already running or starts a clone of the row's
 * asset. A set-up does nothing until InitAndSetupSpecialOffers has loaded the table. Offers leave
 * the list through OnEndOffer, or all together at a relogin.
 */
#include "shop/offers/special_offer_settings.h"

#include "backend/request_manager.h"
#include "core/format/int_extension.h"
#include "core/logging/logger.h"
#include "core/tables/asset_tables.h"
#include "shop/offers/special_offer_behaviour.h"
#include "shop/offers/special_offer_popup.h"
#include "shop/purchasing/purchase_manager.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {
constexpr auto kOfferTablesTag = "SpecialOffersTable";
}

REGISTER_CLASS(SpecialOfferSettings);

Task<> SpecialOfferSettings::LoadCascadeRewards() {
    cascadeOfferRewardsTable = co_await AssetManager::Instance().LoadAssetTask<TableAddressables>(
        cascadeOfferRewardsTableReference, kOfferTablesTag);
    // These loads are not awaited, so the table is available before its assets are.
    for (auto& row : cascadeOfferRewardsTable->items) row.PreloadAsset();
}

Task<> SpecialOfferSettings::GetSpecialOffers(SpecialOfferPlace place) {
    Logger::Log(fmt::format("GetSpecialOffers Start {}", EnumName(place)));
    *Offers = co_await RequestManager::Instance().GetShopSpecialOffers(place);
}

Task<> SpecialOfferSettings::GetAndSetupSpecialOffers(SpecialOfferPlace place) {
    co_await GetSpecialOffers(place);
    co_await SetupSpecialOffers();
}

Task<> SpecialOfferSettings::InitAndSetupSpecialOffers() {
    offersTable = co_await AssetManager::Instance().LoadAssetTask<TableAddressables_SO>(specialOffersTableReference,
                                                                                        kOfferTablesTag);
    co_await SetupSpecialOffers();
}

Task<> SpecialOfferSettings::SetupSpecialOffers() {
    if (const auto screen = UIManager::Instance().currentScreen;
        screen != UIScreen::Village && screen != UIScreen::Slotmachine) {
        // The fetched list is kept, so a later set-up on a right screen can still apply it.
        Logger::LogException("Wrong screen for special offer");
        co_return;
    }
    // The set-up that waits for the table will apply whatever has been fetched by then.
    if (!offersTable) co_return;
    // Another fetch may replace the list during a load.
    const auto offers = *Offers;
    // One at a time, so that offers start in the order of the server's list.
    for (const auto& offer : offers) co_await ApplyOffer(offer);
    Logger::Log("End InitializeSpecialOffers()");
}

Task<> SpecialOfferSettings::ApplyOffer(std::shared_ptr<SpecialOfferPayload> offer) {
    auto* row = offersTable->GetItem(offer->id);
    if (!row) {
        Logger::Log("OffersTable not found offer id: " + offer->id);
        co_return;
    }
    co_await row->PreloadAsset();
    // Looked up only after the load, during which another set-up may have started the same offer.
    // Nothing waits between this search and the push_back below, so one id is not started twice.
    if (const auto running = FindRunning(offer->id)) {
        running->UpdateOffer(offer);
        co_return;
    }
    Logger::Log("CreateSpecialOffer(). offerID = " + offer->id);
    const auto source = std::dynamic_pointer_cast<SpecialOfferBehaviour>(row->GetValue());
    if (!source) throw std::logic_error(fmt::format("The row \"{}\" of the offers table is no offer", offer->id));
    // The running state goes into a clone, and the table's asset stays as it was for the next
    // start.
    const auto created = Clone(source);
    created->StartOffer(offer);
    // An offer that ended while starting has already called OnEndOffer, which found nothing to
    // erase; listed now, it would stay for good.
    if (!created->offerWasEnded) currentOffers.push_back(created);
}

std::shared_ptr<SpecialOfferBehaviour> SpecialOfferSettings::FindRunning(const std::string& id) const {
    const auto found = std::ranges::find(currentOffers, id, [](const auto& offer) { return offer->offerData->id; });
    return found == currentOffers.end() ? nullptr : *found;
}

std::vector<OrderedTask> SpecialOfferSettings::GetSpecialOfferPopups() const {
    std::vector<OrderedTask> popups;
    for (const auto& offer : currentOffers) {
        if (!offer->offerData->uiShowPopup || !offer->popupTemplate) continue;
        Logger::Log("[SpecialOffers] Show popup " + offer->popupTemplate->node->name);
        const auto popup = Popup::Create(offer->popupTemplate);
        // Fills the popup and makes it the offer's current one now; TaskToRun fills it again when
        // its turn comes.
        popup->Initialize(offer);
        popups.emplace_back(popup);
    }
    return popups;
}

void SpecialOfferSettings::OnEndOffer(const SpecialOfferBehaviour& offer) {
    // Compares addresses, so exactly this instance goes; an offer that is not listed changes
    // nothing.
    std::erase_if(currentOffers, [&](const auto& running) { return running.get() == &offer; });
}

void SpecialOfferSettings::OnRelogin() {
    // Until that table is here, its load is the only task, and the next login needs it too.
    if (cascadeOfferRewardsTable) CancelTasks();
    // The list is emptied before the loop, so a change made to it while an offer expires cannot
    // disturb the iteration.
    for (const auto& offer : std::exchange(currentOffers, {})) offer->Expire();
    Offers->clear();
}

std::string SpecialOfferSettings::GetPriceText(const ShopLot& lot) {
    if (!lot.androidId.empty()) return PurchaseManager::Instance().GetProductPrice(lot.androidId);
    // A price of zero or less reads "Free"; otherwise the tag after the amount draws the label's
    // inline sprite 0.
    return lot.coinsPrice <= 0 ? "Free" : IntExtension::CutCountFormat(lot.coinsPrice) + "<sprite=0>";
}

}  // namespace Scripts
