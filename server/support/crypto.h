#pragma once

#include <string>
#include <string_view>

namespace server {

/// Unguessable, in hexadecimal, so it needs no escaping anywhere.
std::string RandomToken(std::size_t bytes = 32);
/// SHA-256, in hexadecimal.
std::string Hash(std::string_view text);
/// HMAC-SHA256, in hexadecimal.
std::string Sign(std::string_view key, std::string_view message);
/// HMAC-SHA1 in Base64, as the telemetry protocol has it.
std::string SignSha1Base64(std::string_view key, std::string_view message);
/// Compares in constant time.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace server
