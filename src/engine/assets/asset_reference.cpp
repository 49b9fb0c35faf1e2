/*
 * Finds out what an asset name stands for by asking the documents, then the sprites, then the
 * disk.
 */
#include "engine/assets/asset_reference.h"

#include <fmt/format.h>

#include "engine/data/library.h"
#include "engine/graphics/sprite.h"

namespace engine {

void AssetReference::Read(const Value& value, const Reader&) {
    ReadValue(value, name);
    // An empty name passes as a reference to nothing.
    if (!name.empty() && FindKind() == Kind::Missing) {
        value.Fail(fmt::format("there is no template, data file, sprite or sound '{}'", name));
    }
}

AssetReference::Kind AssetReference::FindKind() const {
    if (HasDocument(DocumentKind::Template, name)) return Kind::Template;
    if (HasDocument(DocumentKind::Data, name)) return Kind::Data;
    if (Sprite::Find(name)) return Kind::Sprite;
    return std::filesystem::exists(SoundFile()) ? Kind::Sound : Kind::Missing;
}

// Appending keeps dots in the name: "step.left" gives "step.left.ogg".
std::filesystem::path AssetReference::SoundFile() const { return SharePath("audio") / (name + ".ogg"); }

}  // namespace engine
