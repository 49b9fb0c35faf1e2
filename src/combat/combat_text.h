#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

/// The pieces that the sentences of attacks, raids and notices are put together from. All results are rich text.
namespace Scripts::CombatText {

std::string Colored(Color color, std::string_view text);
std::string ColoredCoins(Color color, std::int64_t amount);

/// The first word of a player's name as literal rich text, cut short with an ellipsis when it is so long that it would
/// crowd the rest of a sentence out of its plate.
std::string ShownName(std::string_view username);

/// "WIN X3".
std::string WinTimes(int multiplier);
/// "50% more" for 0.5.
std::string PercentMore(float share);

using Values = std::map<std::string, std::string, std::less<>>;
/// Replaces each `{key}` that has a value. The values themselves are not searched for placeholders.
std::string Fill(std::string_view pattern, const Values& values);

/// The colour at a position from 0 to 1 along evenly spaced colours.
Color GradientAt(const std::vector<Color>& gradient, float position);

}  // namespace Scripts::CombatText
