#include "engine/assets/asset_reference.h"

#include <fmt/format.h>

#include "engine/data/library.h"
#include "engine/graphics/sprite.h"

namespace engine {

void AssetReference::Read(const Value& value, const Reader&) {
    ReadValue(value, name);
    if (!name.empty() && FindKind() == Kind::Missing) {
        value.Fail(fmt::format("there is no template, data file or sprite '{}'", name));
    }
}

AssetReference::Kind AssetReference::FindKind() const {
    if (HasDocument(DocumentKind::Template, name)) return Kind::Template;
    if (HasDocument(DocumentKind::Data, name)) return Kind::Data;
    return Sprite::Find(name) ? Kind::Sprite : Kind::Missing;
}

}  // namespace engine
