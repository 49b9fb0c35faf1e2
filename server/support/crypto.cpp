/*
 * Wraps OpenSSL for random tokens, hashes, message signatures and the comparison of secrets.
 * Digests stay raw bytes inside the file, and callers get text: hexadecimal, or Base64 for the
 * SHA-1 signature. A failing OpenSSL call throws std::runtime_error, so a half-filled buffer is
 * not returned as if it were a result.
 */
#include "server/support/crypto.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace server {
namespace {

using Bytes = std::vector<unsigned char>;

std::string Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

Bytes Hmac(const EVP_MD* digest, std::string_view key, std::string_view message) {
    Bytes mac(EVP_MD_size(digest));
    if (!HMAC(digest, key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
              message.size(), mac.data(), nullptr)) {
        throw std::runtime_error("HMAC failed");
    }
    return mac;
}

}  // namespace

std::string RandomToken(std::size_t bytes) {
    Bytes random(bytes);
    if (RAND_bytes(random.data(), int(bytes)) != 1) throw std::runtime_error("no source of randomness");
    return Hex(random);
}

std::string Hash(std::string_view text) {
    Bytes digest(EVP_MD_size(EVP_sha256()));
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return Hex(digest);
}

std::string Sign(std::string_view key, std::string_view message) { return Hex(Hmac(EVP_sha256(), key, message)); }

std::string SignSha1Base64(std::string_view key, std::string_view message) {
    const auto mac = Hmac(EVP_sha1(), key, message);
    // EVP_EncodeBlock writes 4 characters for each started group of 3 bytes, then a NUL. The 20
    // bytes of SHA-1 need 28 + 1, which fit in 40.
    Bytes text(mac.size() * 2);
    const int length = EVP_EncodeBlock(text.data(), mac.data(), int(mac.size()));
    // `length` leaves out the NUL, so it stays out of the string.
    return {text.begin(), text.begin() + length};
}

bool SameSecret(std::string_view a, std::string_view b) {
    // Sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
