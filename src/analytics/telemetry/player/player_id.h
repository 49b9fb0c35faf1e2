#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quillfen::Services::PlayerID {

/// A lasting id for the player that does not give the device's own away.
const std::string& GetPlayerID();

/// The MD5 digest of the input and the library's salt, as 32 lower-case hex digits.
std::string GetMd5Hash(std::string_view input);

/// Calls back with true once the identifier is known, or at once with false when the device has none.
void CacheAdvertisingID(const std::function<void(bool isCached)>& isCached);
const std::optional<std::string>& GetAdvertisingID();

}  // namespace Quillfen::Services::PlayerID
