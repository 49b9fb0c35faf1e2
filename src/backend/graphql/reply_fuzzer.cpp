/*
 * Runs arbitrary bytes through the reading of replies, to find input that ends in anything but a
 * result or a JsonError. ReadReply takes the envelope apart, reads its result as text and as each
 * listed record, and then merges it into local player state. Each input gets its own clock and
 * runtime.
 */
#include <cstdint>

#include "backend/graphql/pay_load.h"
#include "backend/records/account.h"
#include "backend/records/combat.h"
#include "backend/records/events.h"
#include "backend/records/gifts.h"
#include "backend/records/news.h"
#include "backend/records/offers.h"
#include "backend/records/pets.h"
#include "backend/records/spin.h"
#include "backend/records/village.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "engine/runtime.h"

namespace Scripts {
namespace {

// Catches around one read, so a record that rejects the result does not keep the next from being
// tried.
void UnlessRejected(auto read) {
    try {
        read();
    } catch (const JsonError&) {
    }
}

// The comma fold tries the records in the order listed, each on its own copy of the envelope.
template <class... Records>
void ReadAsEachOf(const Envelope& envelope) {
    (UnlessRejected([&] { PayLoad<Records>{envelope}.ReadSingleResult(); }), ...);
}

void ReadAsEveryRecord(const Envelope& envelope) {
    ReadAsEachOf<AuthPayload, UserData, ServerTimeData, DeepLinkToken, SpinPayload, TokenGameEvent, TapGameEvent,
                 AttackPayload, RaidPayload, Zandor, ZandorForAttack, BuildPayload, VillageInfoWithGift, PetsPayload,
                 GiftsFriendInfo, CollectedGiftsResult, SentGiftsResult, ForShareGifts, DailyGifts, ReturnBackGifts,
                 ReferralsInfo, std::vector<PublicInventory>, std::optional<std::vector<NewsItemResult>>,
                 std::vector<std::shared_ptr<SpecialOfferPayload>>>(envelope);
}

/// The second merge meets values that are already set, as every refresh does.
void MergeIntoPlayerState(const JsonValue& result) {
    Inventory inventory;
    MergeJson(result, inventory);
    MergeJson(result, inventory);
    Inventory::GetCurrentTime();

    const auto parameters = FromJson<GameParams>(result);
    // The shop is built only when the balance was sent, because it is dereferenced here.
    if (parameters.SHOP_BALANCE) {
        inventory.currentShop = SingleShop(parameters.SHOP_ITEMS_MAP, *parameters.SHOP_BALANCE, inventory.Location);
    }
}

void ReadReply(std::string_view body) {
    const auto envelope = FromJson<Envelope>(body);
    const auto result = envelope.SingleResult();
    // An empty `data` ends the read here, while a missing one has already thrown.
    if (!result) return;
    StringPayLoad{{envelope}}.ReadSingleResult();
    ReadAsEveryRecord(envelope);
    MergeIntoPlayerState(*result);
}

}  // namespace
}  // namespace Scripts

// Any reply is either read or rejected with a JsonError; every other exception ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Declared before the runtime that uses it, and so destroyed after it.
    engine::VirtualClock clock;
    const engine::Runtime runtime(clock);
    Scripts::UnlessRejected([&] { Scripts::ReadReply({reinterpret_cast<const char*>(data), size}); });
    return 0;
}
