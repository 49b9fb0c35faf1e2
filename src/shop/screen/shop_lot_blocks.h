#pragma once

#include "shop/screen/shop_cells_block.h"

namespace Scripts {

class Counter;

/// Sells lots of one resource, which then flies to the shop's counter for it.
class ShopItemsBlock : public ShopCellsBlock {
public:
    /// The grid's height as a share of its width.
    float contentHeightRatio = 0.7f;
    Color rewardCounterColor{1, 0.92f, 0.016f};
    /// One for each cell.
    std::vector<std::string> inscription;
    Ref<Node> flySymbolSource;
    int flySymbolsCount = 10;
    float flySymbolsDelay = 0.05f;
    FIELDS_AFTER(ShopCellsBlock, contentHeightRatio, rewardCounterColor, inscription, flySymbolSource, flySymbolsCount,
                 flySymbolsDelay)

protected:
    virtual const std::vector<ShopLot>& GetItemsData() const = 0;
    /// Ends once the symbols are on their way.
    virtual Task<> SucessSequence(Ref<Node> cell, ShopLot lot) = 0;

    std::size_t CountLots() const override { return GetItemsData().size(); }
    void SetupItem(ItemPointer& item, std::size_t i, const Action& onBuy) override;
    void ArrangeCells(Vec2 cellSize) override;
    Task<> OnSuccess(std::size_t i, ShopLot lot) override;

    /// The counter starts to run when the first symbol reaches it.
    void FlyToCounter(const Ref<Node>& cell, const Ref<Counter>& counter, std::int64_t add, std::string sound) const;
};

class ShopBlock_Coins : public ShopItemsBlock {
protected:
    const std::vector<ShopLot>& GetItemsData() const override;
    Task<> SucessSequence(Ref<Node> cell, ShopLot lot) override;
};

class ShopBlock_Spins : public ShopItemsBlock {
protected:
    const std::vector<ShopLot>& GetItemsData() const override;
    Task<> SucessSequence(Ref<Node> cell, ShopLot lot) override;
};

/// Sells packs of food and experience.
class ShopItemsBlockDouble : public ShopCellsBlock {
protected:
    virtual const std::vector<ShopLotDouble>& GetItemsData() const = 0;
    /// The shop is open again while it runs, so that it can lead the player out.
    virtual Task<> SuccessSequence() = 0;

    std::size_t CountLots() const override { return GetItemsData().size(); }
    void SetupItem(ItemPointer& item, std::size_t i, const Action& onBuy) override;
    bool ReopensShopEarly() const override { return true; }
    Task<> OnSuccess(std::size_t /*i*/, ShopLot /*lot*/) override { return SuccessSequence(); }
};

class ShopBlock_PetPack : public ShopItemsBlockDouble {
public:
    Ref<Node> FX_Shop_FoodExp;
    InGameSoundSource fxSound;
    FIELDS_AFTER(ShopItemsBlockDouble, FX_Shop_FoodExp, fxSound)

    ShopBlock_PetPack() { sixthTag = "Best Offer"; }

protected:
    const std::vector<ShopLotDouble>& GetItemsData() const override;
    Task<> SuccessSequence() override;

private:
    Task<> PlayFx();
};

}  // namespace Scripts
