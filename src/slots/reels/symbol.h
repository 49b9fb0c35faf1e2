#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/graphics/sprite.h"

namespace Scripts {

/// A picture on the reels, which the server calls by its name.
struct Symbol {
    /// The name with which the server leaves the choice to the reel.
    static constexpr std::string_view kAny = "RND";

    std::string uniqueName;
    Sprite sprite;
    Sprite blurredSprite;
    FIELDS(uniqueName, sprite, blurredSprite)

    bool operator==(const Symbol& other) const { return uniqueName == other.uniqueName; }
};

}  // namespace Scripts
