/*
 * Builds the rich text pieces used in combat messages and picks colours along a gradient. The
 * functions keep no state. Colored inserts its text as it stands, so player names go through
 * ShownName first, which turns them into literal text.
 */
#include "combat/combat_text.h"

#include <cmath>

#include "core/extensions/string_extension.h"
#include "core/format/int_extension.h"
#include "engine/text/rich_text.h"

namespace Scripts::CombatText {

std::string Colored(Color color, std::string_view text) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    // Channels are clamped and rounded, so (1, 0.5, 0) becomes FF8000.
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

std::string ColoredCoins(Color color, std::int64_t amount) {
    return Colored(color, IntExtension::GetCoinsFormated(amount));
}

std::string ShownName(std::string_view username) {
    constexpr int kMostLetters = 16;
    const std::string name = StringExtension::GetFirstWord(username);
    int letters = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        // Continuation bytes belong to the letter before them.
        if ((static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) continue;
        // The cut falls on the first byte of the seventeenth letter, so a multi-byte letter is
        // never split and a name of exactly 16 stays whole.
        if (++letters > kMostLetters) return engine::LiteralText(std::string_view(name).substr(0, at)) + "…";
    }
    return engine::LiteralText(name);
}

std::string WinTimes(int multiplier) { return fmt::format("WIN X{}", multiplier); }

// Seven significant digits hide float noise and drop trailing zeros: 0.125 gives 12.5% more.
std::string PercentMore(float share) { return fmt::format("{:.7g}% more", share * 100); }

std::string Fill(std::string_view pattern, const Values& values) {
    std::string filled;
    while (!pattern.empty()) {
        const auto close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        const auto value = close == std::string_view::npos ? values.end() : values.find(pattern.substr(1, close - 1));
        // With no match only one character is copied and the scan goes on behind it, so in "{{a}"
        // the first brace stays and {a} is still replaced.
        if (value == values.end()) {
            filled += pattern.front();
            pattern.remove_prefix(1);
        } else {
            filled += value->second;
            pattern.remove_prefix(close + 1);
        }
    }
    return filled;
}

Color GradientAt(const std::vector<Color>& gradient, float position) {
    if (gradient.empty()) return {};
    // With three colours, 0.75 gives 1.5, an even mix of the second and third. At 1 the next index
    // would pass the end and is held at the last colour.
    const float place = Clamp01(position) * static_cast<float>(gradient.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Mix(gradient[before], gradient[std::min(before + 1, gradient.size() - 1)], place - std::floor(place));
}

}  // namespace Scripts::CombatText
