#pragma once

#include "core/prelude.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Image;
}

namespace Scripts {

/// The look that one kind of village gives the slot machine.
class SlotSkin : public DataAsset {
public:
    /// A picture, which may be empty, and its rectangle.
    struct ImageState {
        Sprite sprite;
        Vec2 anchoredPosition{0};
        Vec2 sizeDelta{0};
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        FIELDS(sprite, anchoredPosition, sizeDelta, anchorMin, anchorMax, pivot)

        static ImageState Of(const Node& rectangle);
        static ImageState Of(const Image& image);
        void ApplyTo(Node& rectangle) const;
        void ApplyTo(Image& image) const;
    };

    struct SymbolSkin {
        std::string uniqueName;
        Sprite symbolSprite;
        Sprite blurredSymbolSprite;
        FIELDS(uniqueName, symbolSprite, blurredSymbolSprite)
    };

    ImageState machineBG_Bottom_Back, machineBG_Bottom_Front, machine;
    /// The raid target's panel, the window it sinks out of, and its place in that window.
    ImageState zandor, zandorMask, zandorOffset;
    /// Drawn over the reels and the panel.
    std::vector<ImageState> overlays;
    /// The plaque and the label of the win, and the frame of the winning row.
    ImageState winShield, winAmount, arrow;
    ImageState backBet, betRate;
    Sprite betRatePressed;
    /// Every skin names the same symbols.
    std::vector<SymbolSkin> symbolSkin;
    FIELDS(machineBG_Bottom_Back, machineBG_Bottom_Front, machine, zandor, zandorMask, zandorOffset, overlays,
           winShield, winAmount, arrow, backBet, betRate, betRatePressed, symbolSkin)
};

}  // namespace Scripts
