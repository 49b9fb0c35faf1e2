/*
 * Makes sprites from atlas names, encoded bytes, bitmaps or parts of a texture. Each holds one
 * immutable frame that its copies share. An empty sprite has no frame of its own, and Frame then
 * returns a blank one, so size and borders can be read without a check, but its texture is null.
 */
#include "engine/graphics/sprite.h"

#include <fmt/format.h>

#include "engine/data/value.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/texture.h"

namespace engine {

Sprite Sprite::Find(std::string_view name) {
    // The last slash counts: "ui/icons/star" asks the atlas "ui/icons" for "star".
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos) return {};
    return Atlas::Named(name.substr(0, slash)).Find(name.substr(slash + 1));
}

Sprite Sprite::Decode(std::string_view bytes) {
    auto bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap)) : Sprite();
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
    const PixelRect whole{.width = bitmap.Width(), .height = bitmap.Height()};
    return FromTexture(Texture::FromBitmap(std::make_shared<const Bitmap>(std::move(bitmap))), whole);
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, PixelRect area) {
    return Sprite({.texture = std::move(texture), .area = area, .size = Vec2(area.width, area.height)});
}

const Sprite& Sprite::White() {
    static const Sprite white = FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

void Sprite::Read(const Value& value, const Reader&) {
    *this = value.IsNull() ? Sprite() : Find(value.Text());
    // Null is a proper way to ask for no sprite, so only a name that finds nothing fails.
    if (!frame && !value.IsNull()) value.Fail(fmt::format("there is no sprite '{}'", value.Text()));
}

const SpriteFrame& Sprite::Frame() const {
    static const SpriteFrame none;
    return frame ? *frame : none;
}

}  // namespace engine
