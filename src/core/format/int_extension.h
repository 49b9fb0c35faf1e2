#pragma once

#include <cstdint>
#include <string>

namespace Scripts {

namespace IntExtension {

/// The full amount in groups of three digits: "1 234 567".
std::string GetCoinsFormated(std::int64_t amount);

/// A short count, always rounded up to the next tenth: "999", "1.3K", "10M".
std::string CutCountFormat(std::int64_t count);

}  // namespace IntExtension

namespace LongExtension {
using IntExtension::GetCoinsFormated;
}

}  // namespace Scripts
