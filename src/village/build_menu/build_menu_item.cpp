/*
 * Draws one row of the build menu from a village's site and passes taps on its button on.
 * SetVisual copies the site's state into the row, and the Show methods work from that copy, so it
 * must be called again whenever the site changes. The price it works out is also written back to
 * the site, where the purchase picks it up.
 */
#include "village/build_menu/build_menu_item.h"

#include "core/format/int_extension.h"
#include "core/pool/dynamic_pool.h"
#include "ui/motion/tween_scale_button.h"
#include "village/model/village_preset.h"
#include "village/model/village_prices.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

/// Makes `copies` the original followed by pooled copies of it, `count` in all.
void RepeatImage(const Ref<Image>& original, std::vector<Ref<Image>>& copies, int count) {
    auto& pool = DynamicPool::Instance();
    // The list is cut back to the original before the old copies return to the pool. With a count
    // of 0 it still holds the original, only hidden.
    for (const auto& copy : std::exchange(copies, {original})) {
        if (copy != original) pool.Return(copy);
    }
    original->node->SetActive(count > 0);
    while (std::ssize(copies) < count) copies.push_back(pool.Get(original, original->node->Parent()));
}

}  // namespace

REGISTER_CLASS(BuildMenu_Item);

void BuildMenu_Item::SetVisual(const Ref<VillagePreset>& shownVillage, int shownBuilding, BuildAction action) {
    if (shownBuilding >= shownVillage->BuildingCount()) return;
    village = shownVillage;
    building = shownBuilding;
    buildAction = std::move(action);

    auto& site = village->upgradables[building];
    // The shorter of price list and village decides: 5 prices, a top level of 4 and a real level
    // of 5 give level 4 of 4, which is complete.
    upgradesNum = std::min(static_cast<int>(VillagePrices::OfBuilding(building).size()), site.TopLevel());
    level = std::min(site.real, upgradesNum);
    isBroken = site.isBroken;
    isComplete = level == upgradesNum;

    if (std::ssize(stars) != upgradesNum) Init();
    ShowStars();
    ShowPictures(site);
    ShowPrice(site);
}

void BuildMenu_Item::Init() {
    // `stars` is empty only before the first Init, as RepeatImage leaves at least the original in
    // it, so the handler is added once.
    if (stars.empty()) buyBtn->onClick.Add(this, &BuildMenu_Item::OnBuyClick);
    RepeatImage(star, stars, upgradesNum);
    RepeatImage(line, lines, upgradesNum - 1);
}

void BuildMenu_Item::ShowStars() {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < level ? star_filled : star_empty;
    for (int i = 0; i < std::ssize(lines); ++i) lines[i]->sprite = i < level - 1 ? line_filled : line_empty;
}

void BuildMenu_Item::ShowPictures(const Upgradable& site) {
    // At level 2 the left picture is upgrade 1 and the right one upgrade 2. At level 0 the left
    // already shows what is for sale, and a broken building shows what will be repaired.
    const bool showsNext = !isComplete && level > 0 && !isBroken;
    leftImage->sprite = site.upgrades.at(std::max(level - 1, 0)).sprite;
    arrow->node->SetActive(showsNext);
    rightImage->node->SetActive(showsNext);
    if (showsNext) rightImage->sprite = site.upgrades[level].sprite;
}

void BuildMenu_Item::ShowPrice(Upgradable& site) {
    completeText->node->SetActive(isComplete);
    priceText->node->SetActive(!isComplete);
    buyBtn->node->SetActive(!isComplete);
    AllowBuy(isComplete || !site.isWaitingForResponse);
    if (isComplete) return;

    site.currentPrice = VillagePrices::ToPay(building, level, isBroken);
    priceText->SetText(IntExtension::GetCoinsFormated(site.currentPrice));
    buyText->SetText(isBroken ? "FIX" : "BUY");
    if (buyBtn->interactable) buyBtn->face->sprite = isBroken ? fixSprite : buySprite;
}

void BuildMenu_Item::AllowBuy(bool isAllowed) {
    priceText->color = isAllowed ? standartTextColor : buildLockedTextColor;
    buyBtn->interactable = isAllowed;
    if (const auto press = buyBtn->node->Get<TweenScaleButton>()) press->SetEnabled(isAllowed);
}

void BuildMenu_Item::OnBuyClick() {
    if (Inventory::Instance().Coins < VillagePrices::ToPay(building, level, isBroken)) {
        VillageHud::OfferCoins();
    } else {
        buildAction(building, isBroken);
    }
}

void BuildMenu_Item::ToggleCanChangeVisual(bool value) {
    if (village) village->ToggleCanChangeVisual(value);
}

}  // namespace Scripts
