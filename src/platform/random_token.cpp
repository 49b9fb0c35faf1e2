/*
 * Draws 16 bytes from OpenSSL, overwrites the six bits that mark version and variant, and prints
 * the rest as random hex digits.
 */
#include "platform/random_token.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/ranges.h>
#include <openssl/rand.h>

namespace platform {

std::string RandomGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system gives no random numbers");
    // Version 4, standard variant.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    // Keeps the low six bits and sets the top two to 10: 0xff becomes 0xbf, so the fourth group
    // starts with 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    const auto group = [&](std::size_t start, std::size_t size) {
        return fmt::format("{:02x}", fmt::join(std::span(bytes).subspan(start, size), ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", group(0, 4), group(4, 2), group(6, 2), group(8, 2), group(10, 6));
}

}  // namespace platform
