#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A colour that is already multiplied by its alpha, so that filtering leaves no dark fringes.
struct Pixel {
    std::uint8_t r, g, b, a;

    /// From channels that run from 0 to 1.
    static Pixel From(float r, float g, float b, float a) {
        const auto byte = [](float value) {
            return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * 255));
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }

    bool operator==(const Pixel&) const = default;
};

/// Measured from the top left of a picture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    auto operator<=>(const PixelRect&) const = default;
};

/// A picture in memory, its rows running from the top down.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or a JPEG; gives nothing for any other bytes. Safe on any thread.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[Offset(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Offset(x, y)]; }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }
    int BytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

    /// A copy of `area` without its colour. Where the area leaves the picture, the edge is repeated.
    Bitmap Desaturated(PixelRect area) const;

    /// Files have no transparency: the picture is written as it looks over black. `quality` runs from 0 to 100.
    std::string EncodeJpeg(int quality) const;
    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
