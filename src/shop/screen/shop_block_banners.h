#pragma once

#include "engine/input/pointer_handler.h"
#include "shop/screen/shop_block.h"
#include "ui/toolkit.h"

namespace engine {
class GridLayout;
}

namespace Scripts {

class ItemPointer;
class SpecialOfferBehaviour;
class SpecialOfferShopBanner;

/// A strip of offer banners that is swiped from one to the next, with a dot for each. Without banners it has no height.
class ShopBlock_Banners : public ShopBlock, public PointerHandler {
public:
    /// Its part "ActiveRectTransform" shows on the selected dot.
    Ref<ItemPointer> pointTemplate;
    Ref<GridLayout> pointsContainer;
    /// The strip.
    Ref<GridLayout> bannerContainer;
    /// As wide as a banner.
    Ref<Node> sizeRect;
    /// The block's height, and the strip's size, as the template has them.
    float defaultHeight = 0;
    Vec2 originalContainerSize{0};
    /// A banner's width over its height.
    float initialAspect = 1;
    FIELDS(pointTemplate, pointsContainer, bannerContainer, sizeRect, defaultHeight, originalContainerSize,
           initialAspect)

    /// In the order they were added.
    std::vector<Ref<SpecialOfferShopBanner>> banners;

    /// The strip is laid out again at the shop's next refresh.
    void AddBanner(const std::shared_ptr<SpecialOfferBehaviour>& offer);
    void RefreshBanner(const std::shared_ptr<SpecialOfferBehaviour>& offer) const;
    Task<> RemoveBanner(std::shared_ptr<SpecialOfferBehaviour> offer);

    void SetupItems(const Action& onAnyBuyClick) override;

    /// A drag that starts upward or downward is left to the shop's list.
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<SpecialOfferShopBanner> FindBanner(const std::shared_ptr<SpecialOfferBehaviour>& offer) const;
    void Resize() const;
    void RebuildPoints();
    void UpdateHeight() const;
    void MoveStrip(float x);

    std::vector<Ref<ItemPointer>> pointPointers;
    int selectedBanner = 0;
    /// Where the finger would have the strip, were there no ends.
    float totalXDrag = 0;
    /// From one banner to the next, and from the first to the last.
    float singleCellOffset = 0;
    float maxCellOffset = 0;
    Tween snap;
};

}  // namespace Scripts
