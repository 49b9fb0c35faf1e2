/*
 * Draws a reel cell as two overlaid images, the blurred one on a child node made at run time. Init
 * must come before Show and SetBlur, since it sets both image references.
 */
#include "slots/reels/symbol_container.h"

#include "engine/canvas/image.h"

namespace Scripts {

REGISTER_CLASS(SymbolContainer);

void SymbolContainer::Init() {
    image = node->Get<Image>();
    const auto blurred = Node::Create("blurredObject", node);
    blurred->layer = node->layer;
    blurred->SetSize(node->Size());
    blurredImage = blurred->Add<Image>();
    blurredImage->raycastTarget = false;
    blurredImage->preserveAspect = image->preserveAspect;
    SetBlur(0);
}

void SymbolContainer::Show(const Symbol& symbol) {
    shownName = symbol.uniqueName;
    image->sprite = symbol.sprite;
    blurredImage->sprite = symbol.blurredSprite;
}

void SymbolContainer::SetBlur(float blur) {
    blurredImage->color.a = Clamp01(blur);
    // The alphas add up to 1: a blur of 0.3 leaves the sharp image at 0.7, and 1.5 is clamped to
    // 1.
    image->color.a = 1 - blurredImage->color.a;
}

}  // namespace Scripts
