#include "core/format/int_extension.h"

#include <cmath>

#include <fmt/format.h>

namespace Scripts::IntExtension {

std::string GetCoinsFormated(std::int64_t amount) {
    auto text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    for (auto gap = std::ssize(text) - 3; gap > firstDigit; gap -= 3) text.insert(gap, 1, ' ');
    return text;
}

// Prices and packs were balanced against what single precision shows, so the arithmetic stays in floats.
std::string CutCountFormat(std::int64_t count) {
    const auto value = static_cast<float>(count);
    if (value < 1e3f) return fmt::format("{:.7G}", value);
    const auto [unit, suffix] = value < 1e6f ? std::pair{1e3f, 'K'} : std::pair{1e6f, 'M'};
    return fmt::format("{:.7G}{}", std::ceil(value / unit * 10.0f) / 10.0f, suffix);
}

}  // namespace Scripts::IntExtension
