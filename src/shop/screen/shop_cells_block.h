#pragma once

#include "core/records/shop_lot.h"
#include "shop/screen/shop_block.h"
#include "ui/toolkit.h"

namespace Scripts {

class ItemPointer;

/// A block of six cells, each of which sells one lot of the catalogue.
class ShopCellsBlock : public ShopBlock {
public:
    static constexpr std::size_t itemsCount = 6;

    Ref<Node> container;
    Ref<ItemPointer> itemSource;
    /// Shared by all blocks: the child "Background" dims the shop, and the others are their success popups.
    Ref<Node> popupContainer;
    Ref<ItemPointer> popupPointer;
    TweenTransition popupShow;
    TweenTransition popupHide;
    /// A cell's width: this many pixels, plus this share of the screen's.
    float itemWidthPixel = 0;
    float itemWidthScreen = 0.2f;
    float bottomSpace = 40;
    /// The cells' pictures.
    std::vector<Sprite> rewardLabels;
    Sprite thirdTagLabel;
    Sprite sixthTagLabel;
    std::string thirdTag = "Popular";
    std::string sixthTag = "BestOffer";
    FIELDS(container, itemSource, popupContainer, popupPointer, popupShow, popupHide, itemWidthPixel, itemWidthScreen,
           bottomSpace, rewardLabels, thirdTagLabel, sixthTagLabel, thirdTag, sixthTag)

    void SetupItems(const Action& onAnyBuyClick) override;

protected:
    /// A cell beyond the catalogue's end is hidden.
    virtual std::size_t CountLots() const = 0;
    virtual void SetupItem(ItemPointer& item, std::size_t i, const Action& onBuy) = 0;
    virtual void ArrangeCells(Vec2 /*cellSize*/) {}
    /// Whether the shop's buttons work again while `OnSuccess` runs.
    virtual bool ReopensShopEarly() const { return false; }

    /// What follows a confirmed purchase of that cell's lot.
    virtual Task<> OnSuccess(std::size_t i, ShopLot lot) = 0;

    /// The picture, amount, tag, price and buy button that every cell has.
    void SetupLot(ItemPointer& item, std::size_t i, const ShopLot& lot, const std::string& rewardCounter,
                  const Action& onBuy);
    /// An empty text or sprite hides the part.
    static void SetItemText(ItemPointer& item, const std::string& name, const std::string& text);
    static void SetItemLabel(ItemPointer& item, const std::string& name, const Sprite& sprite);

    /// Finishes when the player has closed it.
    Task<> ShopSuccessPopup();

    std::vector<Ref<ItemPointer>> items;

private:
    void ClearItems();
    Task<> OnBuyClick(std::size_t i, ShopLot lot);
    Task<> AnimatePopup(const TweenTransition& transition, const Ref<Image>& dim, float alpha, float scale) const;
};

}  // namespace Scripts
