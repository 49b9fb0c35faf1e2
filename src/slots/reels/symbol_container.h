#pragma once

#include "slots/reels/symbol.h"

namespace engine {
class Image;
}

namespace Scripts {

/// One cell of a reel: a sharp picture and a blurred one, which cross-fade with the speed.
class SymbolContainer : public Component {
public:
    /// The name it must show when the reel has stopped; empty while the reel runs free.
    std::string fixedSymbol;
    /// Whether it has taken `fixedSymbol` yet.
    bool isFixed = false;
    /// Its height when the stop began, and the times it has come round since.
    float stopAnchor = 0;
    int stopLaps = 0;

    void Init();
    void Show(const Symbol& symbol);
    const std::string& SymbolName() const { return shownName; }
    /// 0 is sharp and 1 fully blurred.
    void SetBlur(float blur);

    float Y() const { return node->AnchoredPosition().y; }
    void SetY(float y) { node->SetAnchoredPosition({0, y}); }

private:
    Ref<Image> image;
    Ref<Image> blurredImage;
    std::string shownName;
};

}  // namespace Scripts
