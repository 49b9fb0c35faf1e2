/*
 * Builds textures whose pixels are made on demand: each factory stores either a recipe for the
 * pixels or a drawing, and nothing is decoded until `Load` runs the recipe. The result is a shared
 * future, so worker threads do the decoding while callers hold a handle. The texture keeps only a
 * weak reference to it, and once the last holder lets go, the next `Load` runs the recipe again.
 */
#include "engine/graphics/texture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

std::shared_ptr<const Bitmap> DecodePictureFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    auto bitmap = Bitmap::Decode(bytes.view());
    if (!bitmap) throw std::runtime_error(file.string() + " is missing or is not a picture");
    return std::make_shared<const Bitmap>(std::move(*bitmap));
}

std::shared_ptr<const Bitmap> DesaturateOnceLoaded(const Texture::Pixels& original, PixelRect area) {
    // Waits on this worker thread until the original is decoded. If that decoding threw, `get`
    // throws again here, and the grey copy's future carries the same error.
    return std::make_shared<const Bitmap>(original->get()->Desaturated(area));
}

}  // namespace

std::shared_ptr<Texture> Texture::FromSource(Source source) {
    auto texture = std::make_shared<Texture>();
    texture->source = std::move(source);
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file) {
    return FromSource(
        [file = std::move(file)] { return std::async(std::launch::async, DecodePictureFile, file).share(); });
}

std::shared_ptr<Texture> Texture::FromBitmap(std::shared_ptr<const Bitmap> bitmap) {
    // The promise is fulfilled before anyone can ask, so waiting for this texture never blocks.
    std::promise<std::shared_ptr<const Bitmap>> ready;
    ready.set_value(std::move(bitmap));
    return FromSource([result = ready.get_future().share()] { return result; });
}

std::shared_ptr<Texture> Texture::FromDrawing(std::shared_ptr<const DrawList> drawing) {
    auto texture = std::make_shared<Texture>();
    texture->drawing = std::move(drawing);
    return texture;
}

Texture::Pixels Texture::Load() {
    Pixels held = pixels.lock();
    // `held` must own the new future, because `pixels` is weak and would expire at once.
    if (!held && source) pixels = held = std::make_shared<Pixels::element_type>(source());
    return held;
}

std::shared_ptr<Texture> Texture::GreyCopy(PixelRect area) {
    if (drawing) return nullptr;
    auto& copy = greyCopies[area];
    if (copy) return copy;

    // An area at (10, 20) of 30 by 40 texels becomes one at (9, 19) of 32 by 42.
    const PixelRect padded{area.x - kGreyMargin, area.y - kGreyMargin, area.width + 2 * kGreyMargin,
                           area.height + 2 * kGreyMargin};
    // A copy can outlive its original inside a drawing, so it takes the original's source along.
    copy = FromSource([original = weak_from_this(), source = source, padded] {
        // The reference is weak because the original's map owns the copy; a strong one would be a
        // cycle that keeps both alive. While the original lives, its `Load` shares pixels already
        // held.
        const auto alive = original.lock();
        const Pixels colored = alive ? alive->Load() : std::make_shared<Pixels::element_type>(source());
        return std::async(std::launch::async, DesaturateOnceLoaded, colored, padded).share();
    });
    return copy;
}

}  // namespace engine
