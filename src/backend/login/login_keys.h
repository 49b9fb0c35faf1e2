#pragma once

namespace Scripts {

/// 1 when the last login used Facebook, which then logs in by itself.
inline constexpr auto kIsFacebookKey = "isFacebook";
/// Present while the player is signed in with Apple.
inline constexpr auto kAppleUserIdKey = "AppleUserId";

}  // namespace Scripts
