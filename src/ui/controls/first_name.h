#pragma once

#include "core/extensions/string_extension.h"
#include "engine/text/rich_text.h"

namespace Scripts {

/// The first word of a player's name, as rich text that shows it exactly as they wrote it.
inline std::string FirstName(std::string_view username) {
    return engine::LiteralText(StringExtension::GetFirstWord(username));
}

}  // namespace Scripts
