/*
 * Copies a node's rectangle, and for an image its sprite too, into a plain record and back. The
 * Image overloads rely on the Node ones for the rectangle.
 */
#include "slots/slot_skin.h"

#include "engine/canvas/image.h"

namespace Scripts {

REGISTER_CLASS(SlotSkin);

SlotSkin::ImageState SlotSkin::ImageState::Of(const Node& rectangle) {
    // The values follow the order of the fields' declaration; the empty first one stands for the
    // sprite.
    return {{},
            rectangle.AnchoredPosition(),
            rectangle.SizeDelta(),
            rectangle.AnchorMin(),
            rectangle.AnchorMax(),
            rectangle.Pivot()};
}

SlotSkin::ImageState SlotSkin::ImageState::Of(const Image& image) {
    auto state = Of(*image.node);
    state.sprite = image.sprite;
    return state;
}

void SlotSkin::ImageState::ApplyTo(Node& rectangle) const {
    // Anchors and pivot go first because position and size are relative to them.
    rectangle.SetAnchors(anchorMin, anchorMax);
    rectangle.SetPivot(pivot);
    rectangle.SetAnchoredPosition(anchoredPosition);
    rectangle.SetSizeDelta(sizeDelta);
}

void SlotSkin::ImageState::ApplyTo(Image& image) const {
    image.sprite = sprite;
    ApplyTo(*image.node);
}

}  // namespace Scripts
