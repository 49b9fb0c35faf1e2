#pragma once

#include "core/order/ordered_execution.h"
#include "core/prelude.h"
#include "core/records/enums.h"
#include "core/singleton/singleton.h"
#include "engine/assets/asset_reference.h"

namespace Scripts {

class SpecialOfferBehaviour;
class TableAddressables;
class TableAddressables_SO;
struct ShopLot;
struct SpecialOfferPayload;

/// Fetches the offers that the server hands out at set moments of play, and keeps the running ones.
class SpecialOfferSettings : public Singleton<SpecialOfferSettings, DontDestroyOnLoad> {
public:
    AssetReference specialOffersTableReference;
    AssetReference cascadeOfferRewardsTableReference;
    FIELDS(specialOffersTableReference, cascadeOfferRewardsTableReference)

    /// What the last fetch returned, whatever its place.
    static inline PerRun<std::vector<std::shared_ptr<SpecialOfferPayload>>> Offers;
    /// The look of a reward on a cascade's step, by reward type; empty until loaded.
    std::shared_ptr<TableAddressables> cascadeOfferRewardsTable;

    /// Only fetches; nothing changes on the screen until the next set-up.
    static Task<> GetSpecialOffers(SpecialOfferPlace place);
    /// Starts the fetched offers, and refreshes those that run already. Only on the village or the slot machine.
    Task<> SetupSpecialOffers();
    Task<> GetAndSetupSpecialOffers(SpecialOfferPlace place);
    Task<> InitAndSetupSpecialOffers();

    /// A new popup, ready for the queue, for each running offer that asks for one.
    std::vector<OrderedTask> GetSpecialOfferPopups() const;

    void OnEndOffer(const SpecialOfferBehaviour& offer);
    /// Forgets every offer. Their timers, badges and banners go with the scene.
    void OnRelogin();

    /// The store's price, else the price in coins, else "Free".
    static std::string GetPriceText(const ShopLot& lot);

protected:
    void Setup() override { LoadCascadeRewards(); }

private:
    Task<> LoadCascadeRewards();
    Task<> ApplyOffer(std::shared_ptr<SpecialOfferPayload> offer);
    std::shared_ptr<SpecialOfferBehaviour> FindRunning(const std::string& id) const;

    std::shared_ptr<TableAddressables_SO> offersTable;
    /// In the order they started.
    std::vector<std::shared_ptr<SpecialOfferBehaviour>> currentOffers;
};

}  // namespace Scripts
