#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

class Texture;
class Value;
struct Reader;

struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    PixelRect area;
    /// In logical pixels, like the borders.
    Vec2 size{};
    /// From 0 to 1, with y up.
    Vec2 pivot{0.5f, 0.5f};
    /// The borders that keep their size when the sprite is sliced.
    Vec2 borderLeftBottom{};
    Vec2 borderRightTop{};
};

/// A picture to show: a cheap value that may be empty. Assets name one as "atlas/id".
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(SpriteFrame frame) : frame(std::make_shared<const SpriteFrame>(std::move(frame))) {}

    /// Empty when the atlases hold no such sprite.
    static Sprite Find(std::string_view name);
    /// A downloaded PNG or JPEG; empty when the bytes are neither.
    static Sprite Decode(std::string_view bytes);
    static Sprite FromBitmap(Bitmap bitmap);
    static Sprite FromTexture(std::shared_ptr<Texture> texture, PixelRect area);
    /// For plain fills.
    static const Sprite& White();

    void Read(const Value& value, const Reader& reader);

    explicit operator bool() const { return frame != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty unless the sprite is from an atlas.
    const std::string& Name() const { return Frame().name; }
    Vec2 Size() const { return Frame().size; }
    const SpriteFrame& Frame() const;

private:
    std::shared_ptr<const SpriteFrame> frame;
};

}  // namespace engine
