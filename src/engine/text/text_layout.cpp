/*
 * Places the letters and pictures of a rich text in a box. MeasurePieces gives each character its
 * width and gap at full size; TextBlock breaks those pieces into lines for a given scale, and
 * FitBlock retries at smaller scales, then abridges. LayOutText finally walks the lines from top
 * to bottom and PlaceLine emits positions. Lines are spans into the vector of pieces, so that
 * vector must stay alive and unchanged as long as its block is used.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <span>

#include "engine/text/rich_text.h"

namespace engine {
namespace {

constexpr float kInlinePictureHeight = 1.2f;
constexpr float kShrinkStep = 0.96f;
// A box sized to a text's own extent must hold that text despite rounding.
constexpr float kFitTolerance = 0.05f;

/// A character or picture, measured before any shrinking.
struct TextPiece {
    RichCharacter character;
    // Null for pictures and line feeds, which also keeps them from being kerned against a letter.
    Font* font = nullptr;
    Sprite picture;
    /// The distance from the piece before, which the first of a line does without.
    float gap = 0;
    float width = 0;

    bool IsSpace() const { return character.code == U' '; }
    bool IsLineFeed() const { return character.code == U'\n'; }
};

struct TextLine {
    std::span<const TextPiece> pieces;
    float width = 0;
    float size = 0;
    bool splitsWord = false;
    /// From the bottom of the line above to its own, before any shrinking.
    float advance = 0;
};

// Dropping control characters makes a carriage return before a line feed harmless: only the line
// feed remains as a break.
bool IsInvisibleCharacter(char32_t code) {
    const bool isControl = code < U' ' && code != U'\n';
    const bool isJoinerOrSelector = (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F);
    return isControl || isJoinerOrSelector;
}

std::vector<TextPiece> MeasurePieces(std::string_view text, const TextFormat& format) {
    std::vector<TextPiece> pieces;
    for (const RichCharacter& character : ParseRichText(text, format.size)) {
        if (IsInvisibleCharacter(character.code)) continue;
        TextPiece piece{.character = character, .gap = format.letterSpacing * character.size};
        if (character.sprite) {
            // A picture whose index is out of range or whose sprite is empty is left out, without
            // a gap.
            if (*character.sprite >= std::ssize(format.sprites) || !format.sprites[*character.sprite]) continue;
            piece.picture = format.sprites[*character.sprite];
            piece.width = kInlinePictureHeight * character.size * piece.picture.Size().x / piece.picture.Size().y;
        } else if (!piece.IsLineFeed()) {
            piece.font = &Font::For(format.typeface, character.code);
            piece.width =
                (piece.font->Advance(character.code) + (piece.IsSpace() ? format.wordSpacing : 0)) * character.size;
            if (!pieces.empty() && pieces.back().font == piece.font) {
                piece.gap += piece.font->Kerning(pieces.back().character.code, character.code) * character.size;
            }
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Trailing spaces are cut so that they don't shift aligned text. Starting at minus the first gap
// cancels that gap: two pieces of width 10 with gaps of 2 measure -2 + 12 + 12 = 22.
TextLine MakeLine(std::span<const TextPiece> pieces, float sizeWhenEmpty) {
    while (!pieces.empty() && pieces.back().IsSpace()) pieces = pieces.first(pieces.size() - 1);
    // A blank line still needs a height, which it takes from the format's size.
    if (pieces.empty()) return {.size = sizeWhenEmpty};

    TextLine line{.pieces = pieces, .width = -pieces.front().gap};
    for (const TextPiece& piece : pieces) {
        line.width += piece.gap + piece.width;
        line.size = std::max(line.size, piece.character.size);
    }
    return line;
}

/// Takes as many whole words off `rest` as fit, or else as many letters, and at least one.
TextLine TakeLine(std::span<const TextPiece>& rest, float widest, float sizeWhenEmpty) {
    // Makes a line of the first `count` pieces and drops the `separator` pieces after them, so a
    // breaking space or line feed ends up in neither line.
    const auto take = [&](std::size_t count, std::size_t separator) {
        const TextLine line = MakeLine(rest.first(count), sizeWhenEmpty);
        rest = rest.subspan(count + separator);
        return line;
    };
    // Zero stands for no place to break, so a space at the very start of a line is not one.
    std::size_t lastSpace = 0;
    float width = -rest.front().gap;
    for (std::size_t index = 0; index < rest.size(); ++index) {
        if (rest[index].IsLineFeed()) return take(index, 1);
        width += rest[index].gap + rest[index].width;
        if (rest[index].IsSpace()) {
            lastSpace = index;
        } else if (width > widest && index > 0) {
            // With pieces 10 wide, no gaps and 35 of room, "ab cd" overflows at c (40): the line
            // becomes "ab", the space is dropped and "cd" is left.
            if (lastSpace > 0) return take(lastSpace, 1);
            TextLine line = take(index, 0);
            line.splitsWord = true;
            return line;
        }
    }
    return take(rest.size(), 0);
}

struct TextBlock {
    TextBlock(std::span<const TextPiece> pieces, const TextFormat& format, Vec2 room, float scale) : scale(scale) {
        // Pieces keep their full-size widths, so the room is scaled up instead: 300 at scale 0.75
        // holds 400.
        const float widest = format.wrap ? room.x / scale : std::numeric_limits<float>::infinity();
        while (!pieces.empty()) {
            // The piece just before the remaining ones is the last that the previous line
            // consumed, including its separator.
            const bool followsLineFeed = !lines.empty() && std::prev(pieces.data())->IsLineFeed();
            const float spacing =
                lines.empty() ? 1 : format.lineSpacing + (followsLineFeed ? format.paragraphSpacing : 0);
            TextLine& line = lines.emplace_back(TakeLine(pieces, widest, format.size));
            line.advance = line.size * spacing;
            extent.x = std::max(extent.x, line.width * scale);
            extent.y += line.advance * scale;
        }
        // A split word counts as not fitting, so shrinking is tried before a word stays broken.
        fits = extent.x <= room.x && extent.y <= room.y && std::ranges::none_of(lines, &TextLine::splitsWord);
        // Unwrapped text that is merely too tall, or a single wrapped line, is never cut.
        spills = format.wrap ? lines.size() > 1 && extent.y > room.y : extent.x > room.x;
    }

    std::vector<TextLine> lines;
    float scale;
    Vec2 extent{};
    bool fits;
    /// Runs out of its box in the direction in which the text grows.
    bool spills;
};

/// As much of the beginning as stays in the room together with an ellipsis.
std::vector<TextPiece> Abridge(std::span<const TextPiece> pieces, const TextFormat& format, Vec2 room, float scale) {
    const auto ellipsis = MeasurePieces("…", format);
    const auto firstOf = [&](std::size_t count) {
        std::vector<TextPiece> kept(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(count));
        kept.insert(kept.end(), ellipsis.begin(), ellipsis.end());
        return kept;
    };
    // The search relies on a longer beginning spilling whenever a shorter one does. Of 10 pieces
    // it tries counts 1 to 9; if 1 to 6 stay inside, the point found lies at offset 6 and six are
    // kept. If not even one does, only the ellipsis remains.
    const auto counts = std::views::iota(std::size_t{1}, pieces.size());
    const auto tooMany = std::ranges::partition_point(
        counts, [&](std::size_t count) { return !TextBlock(firstOf(count), format, room, scale).spills; });
    return firstOf(static_cast<std::size_t>(tooMany - counts.begin()));
}

/// Shrinks the text, and cuts `pieces` short when that is not enough.
TextBlock FitBlock(std::vector<TextPiece>& pieces, const TextFormat& format, Vec2 box) {
    const auto limit = [](float side) {
        return side > 0 ? side + kFitTolerance : std::numeric_limits<float>::infinity();
    };
    const Vec2 room(limit(box.x), limit(box.y));
    // Size 40 with minimum 16 may go down to 0.4. When the size is already at or below the
    // minimum, the result is at least 1 and no shrinking happens.
    const float smallest = std::max(format.minSize, 1.0f) / format.size;
    TextBlock block(pieces, format, room, 1);
    while (!block.fits && block.scale > smallest) {
        // Lines are broken anew at each scale, as more words may now fit on one. Clamping to the
        // smallest scale ends the loop.
        block = TextBlock(pieces, format, room, std::max(block.scale * kShrinkStep, smallest));
    }
    if (!block.spills) return block;
    // Replacing the pieces leaves the old block's spans dangling; only its scale is used from here
    // on.
    pieces = Abridge(pieces, format, room, block.scale);
    return {pieces, format, room, block.scale};
}

void PlaceLine(const TextLine& line, Vec2 pen, float scale, TextLayout& layout) {
    for (const TextPiece& piece : line.pieces) {
        // The first gap is skipped here as in MakeLine, or the line would be wider than the width
        // it was aligned by.
        if (&piece != &line.pieces.front()) pen.x += piece.gap * scale;
        const float size = piece.character.size * scale;
        if (piece.picture) {
            // Centres the picture on the capitals: at size 100 it spans -23.5 to 96.5, whose
            // middle 36.5 is half of 73.
            const Vec2 corner = pen + Vec2(0, size * (TextLayout::kCapHeight - kInlinePictureHeight) / 2);
            layout.pictures.push_back(
                {piece.picture, {corner, Vec2(piece.width * scale, size * kInlinePictureHeight)}});
        } else if (!piece.IsSpace()) {
            layout.glyphs.push_back({piece.font, piece.character.code, pen, size, piece.character.color});
        }
        pen.x += piece.width * scale;
    }
}

/// 0, a half or 1, for the first, middle or last value of an alignment.
template <class Alignment>
float ShareOfSlack(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box) {
    // FitBlock divides by the size, so it must be positive.
    if (format.size <= 0) return {};
    std::vector<TextPiece> pieces = MeasurePieces(text, format);
    const TextBlock block = FitBlock(pieces, format, box);

    TextLayout layout{
        .extent = block.extent, .lineCount = static_cast<int>(block.lines.size()), .size = format.size * block.scale};
    // Starts at the top of the block: a box 100 high with 60 of text in the middle gives 80, and
    // the lines end at 20.
    float lineBottom = box.y - (box.y - block.extent.y) * ShareOfSlack(format.verticalAlign);
    for (const TextLine& line : block.lines) {
        const float size = line.size * block.scale;
        lineBottom -= line.advance * block.scale;
        const float left = (box.x - line.width * block.scale) * ShareOfSlack(format.align);
        // Lifts the baseline so that capitals sit in the middle of the line's size: at size 100 by
        // 13.5, which leaves 13.5 above them.
        PlaceLine(line, {left, lineBottom + size * (1 - TextLayout::kCapHeight) / 2}, block.scale, layout);
    }
    return layout;
}

}  // namespace engine
