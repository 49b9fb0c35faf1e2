/*
 * Sends the calls that build, repair and ascend the village; Build and Repair return any error in
 * the PayLoad for the caller to check.
 */
#include "backend/operations/request.h"
#include "backend/records/village.h"
#include "backend/state/village_gift.h"

namespace Scripts {

Task<PayLoad<BuildPayload>> RequestManager::Build(int buildingIndex) {
    return Request<BuildPayload>("BuildVillage", kMutation, {{"buildingIndex", buildingIndex}}, true);
}

Task<PayLoad<BuildPayload>> RequestManager::Repair(int buildingIndex) {
    return Request<BuildPayload>("FixVillage", kMutation, {{"buildingIndex", buildingIndex}}, true);
}

Task<VillageInfoWithGift> RequestManager::AscendVillage() {
    // VillageGift is written only after the reply, so a call that throws leaves its former
    // contents.
    const auto village = co_await Ask<VillageInfoWithGift>("AscendVillage", kMutation, {});
    *VillageGift::Gifts = village.gifts;
    *VillageGift::Box = village.boxName;
    co_return village;
}

}  // namespace Scripts
