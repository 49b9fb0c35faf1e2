#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>

#include "engine/graphics/bitmap.h"

namespace engine {

class DrawList;

/// A picture that sprites are cut from. Making one costs nothing: its pixels exist only while somebody holds what
/// `Load` returns.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// The pixels, or the worker thread's promise of them.
    using Pixels = std::shared_ptr<const std::shared_future<std::shared_ptr<const Bitmap>>>;

    /// A grey copy has this many texels around its area, for the filter to read.
    static constexpr int kGreyMargin = 1;

    static std::shared_ptr<Texture> FromFile(std::filesystem::path file);
    /// Whoever goes on painting in `bitmap` calls `MarkChanged`.
    static std::shared_ptr<Texture> FromBitmap(std::shared_ptr<const Bitmap> bitmap);
    /// The picture that `drawing` makes. It is rendered only if it is ever shown.
    static std::shared_ptr<Texture> FromDrawing(std::shared_ptr<const DrawList> drawing);

    /// Starts decoding, unless the pixels are held already. Empty for a drawing, which only a renderer can make.
    Pixels Load();
    bool IsLoaded() const { return !pixels.expired(); }
    const DrawList* Drawing() const { return drawing.get(); }

    /// `area` without its colour; empty for a drawing.
    std::shared_ptr<Texture> GreyCopy(PixelRect area);

    void MarkChanged() { ++revision; }
    int Revision() const { return revision; }

private:
    using Source = std::function<Pixels::element_type()>;

    static std::shared_ptr<Texture> FromSource(Source source);

    Source source;
    Pixels::weak_type pixels;
    std::shared_ptr<const DrawList> drawing;
    std::map<PixelRect, std::shared_ptr<Texture>> greyCopies;
    int revision = 0;
};

}  // namespace engine
