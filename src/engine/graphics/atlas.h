#pragma once

#include <filesystem>
#include <map>

#include "engine/graphics/sprite.h"

namespace engine {

/// The sprites of one folder of art. Only the index is read here; a page is decoded when somebody needs its pixels.
class Atlas {
public:
    /// Read once from the game's data. A name that no atlas has gives an empty one.
    static const Atlas& Named(std::string_view name);

    Atlas(const std::filesystem::path& folder, std::string_view name);

    Sprite Find(std::string_view id) const;

private:
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace engine
