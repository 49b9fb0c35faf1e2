/*
 * Measures and draws single glyphs from font files held in memory. `For` picks the font that has a
 * character, `Advance` and `Kerning` give size-independent distances, and `Draw` renders a cropped
 * bitmap together with its pen origin. Measurements are taken at one large fixed size, divided by
 * it and cached, so callers can scale them to the size they draw at. Drawing changes the size and
 * outline of a separate face and leaves the measuring face untouched.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <boost/locale/encoding_utf.hpp>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/data/library.h"
#include "engine/graphics/sdl_handle.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

std::string ReadFontFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

FontHandle OpenFont(const std::string& bytes, const std::filesystem::path& file) {
    if (TTF_WasInit() == 0) CheckSdl(TTF_Init() == 0, "start the font library");
    // The stream reads straight from `bytes` without copying, so the string must outlive the font.
    // The 1 passed below makes the font close the stream.
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    FontHandle font(CheckSdl(TTF_OpenFontRW(stream, 1, kMeasuringSize), "open " + file.string()), TTF_CloseFont);
    // Hinting fits glyphs to the pixel grid of one size, and such widths would not scale to
    // others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    // Rows are `pitch` bytes apart, which can be more than the width because of padding.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return row[x];
}

PixelRect InkedArea(const SDL_Surface& surface) {
    glm::ivec2 first(surface.w, surface.h);
    glm::ivec2 last(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (CoverageAt(surface, x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    // `last` keeps its -1 when no pixel has ink, as for a space, and the area is empty. Otherwise
    // both ends are inclusive: ink from column 3 to 7 is 5 wide.
    if (last.x < 0) return {};
    return {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

}  // namespace

// Changing a face's size empties its caches, so measuring has a face that never changes.
struct Font::Faces {
    explicit Faces(const std::filesystem::path& file)
        : bytes(ReadFontFile(file)), measuring(OpenFont(bytes, file)), drawing(OpenFont(bytes, file)) {}

    /// Read from the disk, every new letter would cost dozens of system calls.
    std::string bytes;
    // Both faces read from `bytes`. Being declared after it, they are opened once it is filled and
    // closed before it is freed.
    FontHandle measuring;
    FontHandle drawing;
};

Font& Font::For(Typeface typeface, char32_t code) {
    static Font display(SharePath("fonts/display.otf"));
    static Font body(SharePath("fonts/body.otf"));
    static Font fallback(SharePath("fonts/fallback.ttf"));
    Font& preferred = typeface == Typeface::Display ? display : body;
    // The fallback is returned even if it lacks the character too.
    return TTF_GlyphIsProvided32(preferred.faces->measuring.get(), code) != 0 ? preferred : fallback;
}

Font::Font(const std::filesystem::path& file) : faces(std::make_unique<Faces>(file)) {}

Font::~Font() = default;

float Font::Advance(char32_t code) {
    // One lookup both finds and reserves the entry. An advance of 540 at the measuring size is
    // stored as 0.54; if the metrics cannot be read, 0 is stored.
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(faces->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

// OpenType kerning shows only in shaped text, so it is the width that a pair loses by standing together.
float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings.try_emplace({left, right});
    if (isNew) {
        // Each measure includes two spaces, so one pair of them is subtracted. With widths of 1200
        // and 1180 and 500 for the spaces alone, `apart` is 1880; a pair measuring 1800 gives -80,
        // stored as -0.08.
        const int apart = MeasureWidth({&left, 1}) + MeasureWidth({&right, 1}) - MeasureWidth({});
        entry->second = static_cast<float>(MeasureWidth(std::u32string{left, right}) - apart) / kMeasuringSize;
    }
    return entry->second;
}

// The spaces keep ink that overhangs its advance out of the measure.
int Font::MeasureWidth(std::u32string_view text) const {
    const auto utf8 = boost::locale::conv::utf_to_utf<char>(U" " + std::u32string(text) + U" ");
    int width = 0;
    TTF_SizeUTF8(faces->measuring.get(), utf8.c_str(), &width, nullptr);
    return width;
}

Font::Drawing Font::Draw(char32_t code, int size, int outline) {
    TTF_Font* const face = faces->drawing.get();
    TTF_SetFontSize(face, size);
    // The bearings are read without an outline, whose width is then added to the origin by hand.
    TTF_SetFontOutline(face, 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    // Where the pen starts on the surface. A glyph reaching 3 pixels left of the pen with an
    // outline of 2 starts at x = 5; one with a positive bearing starts at 2.
    const Vec2 origin(std::max(0, -left) + outline, std::max(TTF_FontAscent(face), top) + outline);

    TTF_SetFontOutline(face, outline);
    // White on black yields one byte per pixel that can be read directly as coverage.
    const SdlHandle<SDL_Surface> surface(TTF_RenderGlyph32_Shaded(face, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};

    const PixelRect area = InkedArea(*surface);
    Bitmap ink(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const auto coverage = CoverageAt(*surface, area.x + x, area.y + y);
            // Coverage in all four channels is white with premultiplied alpha.
            ink.At(x, y) = {coverage, coverage, coverage, coverage};
        }
    }
    // Cropping shifts the origin: (5, 40) with ink starting at (3, 10) becomes (2, 30).
    return {std::move(ink), origin - Vec2(area.x, area.y)};
}

}  // namespace engine
