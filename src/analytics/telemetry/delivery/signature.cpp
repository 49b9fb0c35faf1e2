/*
 * Signs a table by turning it into one canonical query string and hashing that with the secret.
 * The same pairs give the same signature whatever order they were added in.
 */
#include "analytics/telemetry/delivery/signature.h"

#include <array>
#include <map>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <nlohmann/json.hpp>

#include "platform/ascii.h"
#include "platform/form.h"

namespace Quillfen::Services::Orvane {

std::string QueryWriter::WriteData(const Hashtable& data) {
    std::map<std::string, std::string> sorted;
    // The map sorts by the raw key, and only values are encoded: b=2 and a=1 become "a=1&b=2".
    for (const auto& [key, value] : data.items()) sorted[key] = EncodeForPHP(ToWireText(value));
    std::string query;
    for (const auto& [key, value] : sorted) query += (query.empty() ? "" : "&") + key + "=" + value;
    return query;
}

std::string QueryWriter::EncodeForPHP(std::string_view text) { return platform::FormEncode(text); }

std::string HMACAuthenticator::CreateSignature(const Hashtable& data, std::string_view secret) {
    const auto key = platform::ToAscii(secret);
    const auto message = platform::ToAscii(QueryWriter::WriteData(data)) + key;
    std::array<unsigned char, SHA_DIGEST_LENGTH> mac{};
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), mac.data(), nullptr);

    // The 20 bytes of the hash become 28 characters and a closing null, which fit in these 40
    // bytes.
    std::array<unsigned char, 2 * SHA_DIGEST_LENGTH> base64{};
    const int length = EVP_EncodeBlock(base64.data(), mac.data(), static_cast<int>(mac.size()));
    return {base64.begin(), base64.begin() + length};
}

// A "signature" already in the table would be signed too, so callers erase it first.
void HMACAuthenticator::SignData(Hashtable& data, std::string_view secret) {
    auto signature = CreateSignature(data, secret);
    data["signature"] = std::move(signature);
}

}  // namespace Quillfen::Services::Orvane
