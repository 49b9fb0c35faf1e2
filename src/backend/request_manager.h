#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "backend/graphql/query.h"
#include "backend/records/account.h"
#include "backend/state/focus_lockers.h"
#include "core/prelude.h"
#include "core/records/enums.h"
#include "core/records/players.h"
#include "core/singleton/singleton.h"
#include "engine/graphics/sprite.h"

namespace platform {
struct HttpRequest;
}

namespace Scripts {

// The records are in backend/records/, the envelopes in backend/graphql/pay_load.h.
class GraphApi;
class Inventory;
class JsonValue;
class Variables;
enum class InventoryFlags;
struct AttackPayload;
struct AuthData;
struct BuildPayload;
struct CollectedGiftsResult;
struct DailyGifts;
struct Envelope;
struct ForShareGifts;
struct GameEvent;
struct GiftsFriendInfo;
struct NewsItemResult;
struct PetsPayload;
struct PetState;
struct RaidPayload;
struct RefreshEventParameters;
struct ReturnBackGifts;
struct SentGiftsResult;
struct SpecialOfferPayload;
struct SpinPayload;
struct StringPayLoad;
struct VillageInfoWithGift;
template <class T>
struct PayLoad;

/// The one road to the game server, with a method for each operation.
///
/// A call that fails asks the player and is sent again for as long as they wish. Declining logs in again, which cancels
/// every call of the old login. Only the methods that return an envelope hand refusals to their caller.
class RequestManager : public Singleton<RequestManager, DontDestroyOnLoad> {
public:
    /// The login record in use.
    static PerRun<AuthData> authData;
    /// The authorisation chain has handed over to the game; false again from the next login scene on.
    static inline PerRun<bool> authorized;
    /// While it is set, every call is cancelled before it is sent.
    static inline PerRun<bool> IsReloginRunning;
    /// Follows the app's focus, not the network.
    static inline PerRun<bool> IsOnline;
    static inline PerRun<FocusLockers> RefreshFocusLockers;

    /// Empty before the login.
    UserData user;
    Event<> onLogin;

    /// The attack flow's current random target, which heads the revenge list.
    std::optional<PublicInventory> lastRandomInventory;
    bool isLastAttackZandorWasFriend = false;

    /// True when the player is logged in and `user` is filled.
    Task<bool> AuthorizeWithID();
    /// Tears the logged-in game down and starts again from the first scene. Ignored while a relogin runs.
    static void Relogin(bool isCausedByFacebookLogin, bool needFirebaseRefresh);
    /// Asks the lost-connection question; true to retry.
    static Task<bool> Continuation();
    Task<> ShowLostConnectionPopup();
    /// Makes sure that the analytics counters are those of the player's location.
    static void InitCurrentLevelData();

    // Account and tutorials
    Task<> GetGameParams();
    Task<> GetInventory();
    /// The result is a record of its own, not the player's live inventory.
    Task<std::shared_ptr<Inventory>> GetInventoryData(InventoryFlags flags);
    static std::string GetInvQuery(InventoryFlags flags);
    Task<> GetTutorials();
    Task<> ResetSandbox();
    Task<> FinishTutorial(std::string tutorialName);
    Task<> UpdateUser(std::string userName, int photoId);
    Task<std::vector<PublicUserInfo>> RateUsMutation();

    // Slot machine and timed events
    Task<SpinPayload> Spin();
    /// Events of a kind that the game does not know are left out.
    Task<std::vector<std::shared_ptr<GameEvent>>> GetGameEvents();
    /// Only the events of exactly that record class.
    Task<std::vector<std::shared_ptr<GameEvent>>> GetGameEvents(std::optional<std::type_index> gameEvent);
    /// Null when the server's entry is empty, which also clears the running events, or cannot be read. With
    /// `errorExpected` a failed transfer, a refusal or an unreadable reply throws instead of being retried.
    Task<std::shared_ptr<GameEvent>> RefreshGameEventInfo(RefreshEventParameters parameters, bool errorExpected);

    // Attack, raid and news
    Task<Zandor> GetZandor();
    Task<ZandorForAttack> GetZandorForAttack();
    Task<ZandorForAttack> GetZandorForRevengePopup();
    Task<PayLoad<AttackPayload>> Attack(std::string targetGlobalId, int buildingIndex,
                                        std::vector<int> clientBuildingsLevels);
    /// Loads a new raid target first when the present one has gone.
    Task<RaidPayload> Raid();
    /// The first entry is the random target: a new one when asked for, or when there is none yet.
    Task<std::vector<PublicInventory>> GetRevengeUsers(bool isChangeRandomVillage);
    Task<PublicInventory> GetVillage(std::string globalId);
    Task<std::optional<std::vector<NewsItemResult>>> GetNews();
    Task<ForShareGifts> CollectForShareGifts();

    // Village
    Task<PayLoad<BuildPayload>> Build(int buildingIndex);
    Task<PayLoad<BuildPayload>> Repair(int buildingIndex);
    /// Leaves the gift in VillageGift.
    Task<VillageInfoWithGift> AscendVillage();

    // Pets. All but GetActivePet keep PetModel in step.
    Task<PetsPayload> GetGamePetsInfo();
    /// Another player's pet, always hatched and awake.
    Task<PetState> GetActivePet(std::string userGlobalId);
    Task<> UnlockPet(std::string id);
    Task<> ActivatePet(std::string id);
    Task<> FeedPetByDailyFood(std::string id);
    Task<> FeedPetByPremiumFood(std::string id);
    Task<> LevelUpPet(std::string id);
    Task<> UseExpElixir(std::string id);

    // Friends, invites and gifts
    Task<std::vector<PublicInventory>> GetFriends();
    Task<std::vector<PublicInventory>> GetFriendsForTukslist();
    Task<std::string> GenerateDeepLinkToken();
    Task<DeepLinkToken> ApplyDeepLinkToken(std::string deepLinksToken);
    Task<> RefreshReferralsInfo();
    Task<std::vector<PublicUserInfo>> GetReferrals(int count);
    /// Has the gift store load both of its lists. A failure is only logged.
    Task<> GetGifts();
    Task<GiftsFriendInfo> GetGiftFriendsList(GiftType giftType);
    Task<CollectedGiftsResult> CollectGiftFromFriend(std::string friendGlobalId, GiftType giftType);
    Task<CollectedGiftsResult> CollectGiftFromAllFriends(GiftType giftType);
    Task<SentGiftsResult> SendGiftToFriend(std::string friendGlobalId, GiftType giftType);
    Task<SentGiftsResult> SendGiftToAllFriends(GiftType giftType);
    Task<DailyGifts> CollectDailyGifts();
    Task<ReturnBackGifts> GetReturnBackGifts();
    Task<ReturnBackGifts> CollectReturnBackGifts();
    static std::string GiftTypeToString(GiftType giftType);

    // Shop
    Task<std::vector<std::shared_ptr<SpecialOfferPayload>>> GetShopSpecialOffers(SpecialOfferPlace specialOfferPlace);
    /// An error in the envelope means that the server did not validate the purchase.
    Task<StringPayLoad> ShopPurchase(std::string purchaseToken, std::string itemId, bool applyToInventory);

    /// Empty when the download fails. Each picture is downloaded once per login.
    Task<Sprite> LoadImage(std::string url);

protected:
    void Setup() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    using RequestBuilder = std::function<platform::HttpRequest()>;
    /// Picks the server's refusals that a call handles itself.
    using RefusalFilter = std::function<bool(const std::string& error)>;

    static GraphApi& Graph();
    static RequestBuilder Compose(const std::string& method, Query::Type type, const Variables& parameters);

    /// Sends until a reply passes, every attempt with the call's own request key. With `errorExpected`, refusals,
    /// failed transfers and unreadable replies pass too; a reply that holds neither data nor a refusal never does, and
    /// from then on the call expects no errors.
    Task<Envelope> Send(RequestBuilder builder, std::string callName, bool errorExpected, RefusalFilter isHandled = {});
    Task<> RetryPopUp();

    // Defined in backend/operations/request.h.
    template <class T>
    Task<PayLoad<T>> Request(std::string method, Query::Type type, Variables parameters, bool errorExpected);
    template <class T>
    Task<T> Ask(std::string method, Query::Type type, Variables parameters, std::string realMethodName = {});

    Task<StringPayLoad> RequestString(std::string method, Query::Type type, Variables parameters,
                                      std::string realMethodName = {}, bool errorExpected = false);
    /// Nothing for an empty result.
    Task<std::optional<JsonValue>> RequestTree(std::string method, Query::Type type, Variables parameters,
                                               std::string realMethodName = {}, bool errorExpected = false);

    Task<> WaitForPushToken();
    Task<bool> ObtainTokens();
    Task<bool> RefreshTokens();
    Task<bool> AuthWithDeviceToken(std::string deviceToken);
    Task<bool> AuthorizeFromGuestToFb();
    Task<PayLoad<AuthPayload>> Auth(std::string deviceToken);
    Task<PayLoad<AuthPayload>> RequestTokens(std::string method, Variables parameters);

    Task<> ChangePet(std::string method, std::string id, bool becomesActive = false);
    Task<CollectedGiftsResult> CollectGifts(std::string method, Variables parameters);

    std::map<std::string, Sprite> textureHash;
};

}  // namespace Scripts
