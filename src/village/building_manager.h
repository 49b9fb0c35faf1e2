#pragma once

#include <array>

#include "core/singleton/singleton.h"
#include "engine/assets/asset_reference.h"

namespace engine {
class ParticleSystem;
}

namespace Scripts {

class VillageBuilder;
class VillagePreset;
struct BuildPayload;

/// Owns the one village in the scene, the player's or another's, and runs purchases and the move to the next village.
/// It outlives a login; its flows and their locks do not.
class BuildingManager : public Singleton<BuildingManager, DontDestroyOnLoad, DontSave> {
public:
    /// After each new level has grown.
    static inline PerRun<Event<>> OnSuccessUpgrade;
    /// Whenever the player's village has been set up: at each login and after each ascension.
    static inline PerRun<Event<>> OnVillageCompleted;
    /// When an ascension has ended, back at the slot machine.
    static inline PerRun<Event<>> OnVillageSequenceCompleted;

    AssetReference villageBuilderReference{"village/VillageTable"};
    FIELDS(villageBuilderReference)

    std::shared_ptr<VillageBuilder> villageBuilder;
    Ref<VillagePreset> villageInstance;
    /// The latest preload.
    Task<> NextVillageLoading;
    /// A request, a model swap or a star flight is under way.
    bool isUpgrading = false;

    /// Begins a login. The game parameters can be understood only after it.
    Task<> LoadVillageBuilder();
    Task<> PreloadVillage(int location, bool withSkin);
    /// Puts a location's village in place of the one on show. The caller goes on with SetValues, until which the focus
    /// refresh is locked, and with Village_Widget::SetVilage.
    Task<Ref<VillagePreset>> Build(int location, bool unloadPrevious);
    /// Sets up the player's village, its slot skin and the widgets that show it.
    Task<> PrepereAndBuild();
    /// Brings the player's village back after another has been shown.
    Task<> SetSelfVillage();
    /// Applies the inventory to the player's village, the build menu and the repair markers.
    void UpdateVillageBuildings();
    bool IsOwnVillageShown() const { return isOwnVillage && villageInstance; }

    /// Buys a building's next level or its repair. Ignored while a request is pending or that building is changing.
    Task<> Upgrade(int building, bool isBroken);
    bool IsUpgradeFinished() const;
    /// False when a building that is changing already looks as it does in `village`.
    bool IsCanApplyVillage(const Ref<VillagePreset>& village) const;
    /// Swaps under way run to their end, but lead to nothing further.
    void StopUpgradeAnimation();
    /// Keeps `isUpgrading` set for as long as any such guard lives.
    Guard HoldUpgrading();
    void OnStarsFXEnd(int stars) const;

    bool IsVillageCompleted() const;
    /// Whether that building's next level completes the village.
    bool IsLastBuilding(int buildingNum) const;
    bool IsLastVillage() const;
    /// Starts the ascension if the player's village is complete, is not the last and is not being left already.
    void AscendIfCompleted();

private:
    static constexpr int kBuildings = 5;
    struct Purchase;

    void Setup() override;
    Task<> LoadTable();
    Task<> LoadSlotSkin(int location);
    void AdoptAsOwnVillage();
    void ShowServerLevels(const std::vector<int>& levels);
    void ShowServerBrokens(const std::vector<bool>& brokens);

    Purchase BeginPurchase(int building, bool isBroken);
    Task<> ShowWorksBeginning(Ref<VillagePreset> village, int building);
    Task<> GetBuildParticle();
    void EndWorks(float fadeTime);
    Task<> Refuse(Purchase purchase, std::string error);
    Task<> RefuseAsAttacked(Purchase purchase);
    Task<> Confirm(Purchase purchase, BuildPayload reply);
    Task<> UpgradeTask(int building, int stars, CancellationToken token);

    Task<> TryShowVillageCompleted();
    bool IsCompletionDue() const;
    void CelebrateIfCompleted();
    void ShowVillageCompleted();
    Task<> AscendVillage();

    int villagePreviousID = -1;
    bool isOwnVillage = false;
    bool isAscending = false;
    int upgradingHolds = 0;
    bool isWaitForResponse = false;
    /// From a building's request to the end of its swap.
    std::array<bool, kBuildings> buildingsWorkers{};
    /// Present while a building's swap runs.
    std::array<std::optional<CancellationSource>, kBuildings> upgradeTasks;
    Ref<ParticleSystem> fxLoop;
};

}  // namespace Scripts
