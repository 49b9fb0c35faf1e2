/*
 * Converts pictures between PNG or JPEG bytes and premultiplied RGBA pixels, through SDL_image.
 * Decoding recognises the format, limits the size, converts to RGBA and premultiplies; encoding
 * makes an RGB copy without alpha and writes it to a file or to a string that grows.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <mutex>

#include <SDL_image.h>

#include "engine/graphics/sdl_handle.h"

namespace engine {
namespace {

constexpr int kLargestDecodedSide = 4096;

// The codecs start on first use, which is not safe when two threads decode at once.
void StartCodecs() {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

SdlHandle<SDL_Surface> LoadPngOrJpeg(std::string_view bytes) {
    StartCodecs();
    const SdlHandle<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    // SDL gives no stream for empty input, which then counts as unreadable.
    if (!stream) return nullptr;
    // Both format checks put the stream back where it was, so the loader starts at the first byte.
    if (IMG_isPNG(stream.get())) return SdlHandle<SDL_Surface>(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return SdlHandle<SDL_Surface>(IMG_LoadJPG_RW(stream.get()));
    return nullptr;
}

SdlHandle<SDL_Surface> OpaqueSurface(const Bitmap& bitmap) {
    StartCodecs();
    SdlHandle<SDL_Surface> surface(
        CheckSdl(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 24, SDL_PIXELFORMAT_RGB24),
                 "copy a picture"));
    // Leaving out the alpha of a premultiplied colour equals drawing it over black: (128, 0, 0,
    // 128) is written as (128, 0, 0).
    SDL_ConvertPixels(bitmap.Width(), bitmap.Height(), SDL_PIXELFORMAT_RGBA32, bitmap.Data(), bitmap.BytesPerRow(),
                      SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch);
    return surface;
}

// The stream keeps a pointer to `bytes`, which must outlive it.
SdlHandle<SDL_RWops> StreamAppendingTo(std::string& bytes) {
    SdlHandle<SDL_RWops> stream(CheckSdl(SDL_AllocRW(), "open a stream"));
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    stream->seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
    // SDL leaves it to this callback to free the stream itself.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    auto straight = LoadPngOrJpeg(bytes);
    // A side of 4096 still passes and 4097 does not.
    if (!straight || std::max(straight->w, straight->h) > kLargestDecodedSide) return std::nullopt;
    if (straight->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The converted copy is made before `reset` frees the surface it is read from.
        straight.reset(SDL_ConvertSurfaceFormat(straight.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!straight) return std::nullopt;

    // SDL premultiplies only ARGB, but treats the three colours alike, and the alpha is in the same byte.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    Bitmap bitmap(straight->w, straight->h);
    SDL_PremultiplyAlpha(straight->w, straight->h, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.Data(), bitmap.BytesPerRow());
    return bitmap;
}

Bitmap Bitmap::Desaturated(PixelRect area) const {
    Bitmap grey(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // In a picture 10 wide, column 12 reads column 9. The picture must have at least one
            // pixel, or the clamp has no valid range.
            const Pixel source = At(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
            // The weights add up to 256, so the shift brings white back to 255, while pure red
            // gives 19635 >> 8 = 76. Premultiplied colours give a premultiplied grey, so the alpha
            // is copied as it is.
            const auto luma = static_cast<std::uint8_t>((77 * source.r + 150 * source.g + 29 * source.b) >> 8);
            grey.At(x, y) = {luma, luma, luma, source.a};
        }
    }
    return grey;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    std::string bytes;
    // The 0 tells SDL_image to leave the stream open, since its handle closes it at the end of
    // this statement.
    CheckSdl(IMG_SaveJPG_RW(OpaqueSurface(*this).get(), StreamAppendingTo(bytes).get(), 0, quality) == 0,
             "encode a JPEG");
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    CheckSdl(IMG_SavePNG(OpaqueSurface(*this).get(), file.c_str()) == 0, "write " + file.string());
}

}  // namespace engine
