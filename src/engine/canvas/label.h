#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/graphics/polygon.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace engine {

/// Rich text in its node's rectangle, on a canvas or in the world. Put whatever a player wrote through `LiteralText`.
class Label final : public Graphic, public TextFormat {
public:
    /// Multiplies `color` from the top of the capitals to the baseline.
    std::optional<VerticalGradient> gradient;
    /// How far the outline reaches beyond the letters, as a fraction of the size.
    float outline = 0;
    /// How far below a dark copy lies, as a fraction of the size.
    float shadow = 0;
    /// Of the outline and the shadow.
    Color outlineColor{0, 0, 0, 1};

    FIELDS_AFTER(Graphic, text, typeface, size, minSize, wrap, align, verticalAlign, letterSpacing, wordSpacing,
                 paragraphSpacing, lineSpacing, sprites, gradient, outline, shadow, outlineColor)

    const std::string& Text() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }

    /// The room that the text takes without shrinking. A label that wraps keeps to its present width.
    Vec2 PreferredSize() const;
    /// The text as it is set in the rectangle now.
    const TextLayout& Layout() const;

    void Draw(Painter& painter) const override;
    std::vector<Sprite> Sprites() const override { return sprites; }

private:
    /// A layout, and everything that it was made from.
    struct Arrangement {
        std::string text;
        TextFormat format;
        Vec2 box{0};
        TextLayout layout;
    };

    const TextLayout& Arrange(Arrangement& last, Vec2 box, float smallest) const;
    void DrawBacking(Painter& painter, const TextLayout& layout, Vec2 origin, float drop) const;
    void DrawLetters(Painter& painter, const TextLayout& layout, Vec2 origin) const;

    std::string text;
    mutable Arrangement shown;
    mutable Arrangement preferred;
};

}  // namespace engine
