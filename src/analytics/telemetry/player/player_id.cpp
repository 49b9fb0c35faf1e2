/*
 * Provides the player's hashed id and the advertising id. The first is computed when first asked
 * for, the second arrives through a callback from the device. Both are then kept for the run, so
 * later calls give the stored value.
 */
#include "analytics/telemetry/player/player_id.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/base/per_run.h"
#include "platform/device.h"
#include "platform/services.h"

namespace Quillfen::Services::PlayerID {
namespace {

// No secret: it only keeps these ids apart from other hashes of the same device. Changing it renames every player.
constexpr std::string_view kSalt = "~meadow";

engine::PerRun<std::string> playerIDCache;
engine::PerRun<std::optional<std::string>> advertisingIDCache;

}  // namespace

const std::string& GetPlayerID() {
    // Empty can stand for "not computed yet" because a digest text always has 32 characters.
    if (playerIDCache->empty()) {
        const auto& device = *platform::Current().device;
        *playerIDCache = GetMd5Hash(device.kind == platform::DeviceKind::Android ? device.uniqueId : "");
    }
    return *playerIDCache;
}

std::string GetMd5Hash(std::string_view input) {
    // The salt goes after the input, so "abc" is hashed as "abc~meadow".
    const auto salted = std::string(input).append(kSalt);
    std::array<unsigned char, 16> digest{};
    EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // The format applies to each of the 16 bytes. Without the padding a byte of 10 would give "a"
    // instead of "0a", and the length would vary.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void CacheAdvertisingID(const std::function<void(bool)>& isCached) {
    if (*advertisingIDCache) return isCached(true);
    // The callback is captured by value, since the answer may come after this call has returned
    // and the caller's function is gone.
    const bool isAsked = platform::Current().device->RequestAdvertisingId([isCached](const auto& answer) {
        *advertisingIDCache = answer.id;
        isCached(true);
    });
    if (!isAsked) isCached(false);
}

const std::optional<std::string>& GetAdvertisingID() { return *advertisingIDCache; }

}  // namespace Quillfen::Services::PlayerID
