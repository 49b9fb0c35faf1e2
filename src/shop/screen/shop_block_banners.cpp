/*
 * Keeps the offer banners in one row and lets the player swipe between them. SetupItems sizes the
 * banners, then rebuilds the dots and swipe limits, then sets the block's height. While a drag
 * lasts, MoveStrip places the strip and picks the nearest banner, and the end of the drag glides
 * to that one.
 */
#include "shop/screen/shop_block_banners.h"

#include "core/pool/dynamic_pool.h"
#include "engine/controls/layout.h"
#include "shop/offers/special_offer_behaviour.h"
#include "shop/offers/special_offer_shop_banner.h"
#include "ui/controls/item_pointer.h"

namespace Scripts {

namespace {
constexpr float kBannerSnapSeconds = 0.2f;
}

REGISTER_CLASS(ShopBlock_Banners);

Ref<SpecialOfferShopBanner> ShopBlock_Banners::FindBanner(const std::shared_ptr<SpecialOfferBehaviour>& offer) const {
    const auto found = std::ranges::find_if(banners, [&](const auto& banner) { return banner->OfferBeh() == offer; });
    return found == banners.end() ? nullptr : *found;
}

void ShopBlock_Banners::AddBanner(const std::shared_ptr<SpecialOfferBehaviour>& offer) {
    banners.emplace_back(DynamicPool::Instance().Get(offer->bannerTemplate, bannerContainer->node))->Initialize(offer);
    // As many columns as banners keep them all in a single row.
    bannerContainer->columns = static_cast<int>(banners.size());
}

void ShopBlock_Banners::RefreshBanner(const std::shared_ptr<SpecialOfferBehaviour>& offer) const {
    if (const auto banner = FindBanner(offer)) banner->Initialize(offer);
}

Task<> ShopBlock_Banners::RemoveBanner(std::shared_ptr<SpecialOfferBehaviour> offer) {
    const auto banner = FindBanner(offer);
    if (!banner) co_return;
    DynamicPool::Instance().Return(banner);
    std::erase(banners, banner);
    RebuildPoints();
    // The height is taken from the strip's node, so the layout gets a frame to settle without the
    // banner.
    co_await NextFrame();
    UpdateHeight();
}

void ShopBlock_Banners::SetupItems(const Action& onAnyBuyClick) {
    for (const auto& banner : banners) {
        // SetupItems runs at every visit; without this, one purchase would call the action once
        // per visit.
        banner->onBuy.RemoveAll(this);
        banner->onBuy.Add(this, onAnyBuyClick);
    }
    // Comes first because RebuildPoints derives the swipe step from the cell size set here.
    Resize();
    RebuildPoints();
    UpdateHeight();
}

void ShopBlock_Banners::Resize() const {
    const float width = sizeRect->Size().x;
    // With a width of 1000 and an aspect of 2, a banner is 500 high and the dots are placed at
    // -250.
    const Vec2 size{width, width / initialAspect};
    bannerContainer->cellSize = size;
    bannerContainer->node->SetSize(size);
    const auto points = pointsContainer->node;
    points->SetAnchoredPosition({points->AnchoredPosition().x, -size.y / 2});
}

void ShopBlock_Banners::RebuildPoints() {
    for (const auto& point : std::exchange(pointPointers, {})) DestroyImmediate(point->node);
    // With fewer than two banners both stay 0, which holds the strip at 0. Three banners 1000 wide
    // with a spacing of 20 give a step of 1020 and a limit of 2040.
    singleCellOffset = maxCellOffset = 0;
    if (banners.size() > 1) {
        while (pointPointers.size() < banners.size())
            pointPointers.push_back(Instantiate(pointTemplate, pointsContainer->node));
        singleCellOffset = bannerContainer->cellSize.x + bannerContainer->spacing.x;
        maxCellOffset = singleCellOffset * static_cast<float>(banners.size() - 1);
    }
    // A glide still running would pull the strip away from the first banner again.
    snap.Kill();
    MoveStrip(0);
}

void ShopBlock_Banners::UpdateHeight() const {
    // The block grows by what the strip has gained over the template: a strip of 540 instead of
    // 500 turns a default height of 600 into 640.
    const float height = bannerContainer->node->Size().y - originalContainerSize.y + defaultHeight;
    node->SetSize({node->Size().x, banners.empty() ? 0 : height});
}

void ShopBlock_Banners::MoveStrip(float x) {
    const auto strip = bannerContainer->node;
    strip->SetAnchoredPosition({x, strip->AnchoredPosition().y});
    // Rounds to the nearest banner: with a step of 1020, -600 is 0.59 steps and selects banner 1.
    // A step of 0 would mean a division by zero.
    selectedBanner = singleCellOffset == 0 ? 0 : static_cast<int>(std::lrint(std::abs(x / singleCellOffset)));
    for (int i = 0; const auto& point : pointPointers) {
        point->GetPointer<Node>("ActiveRectTransform")->SetActive(i++ == selectedBanner);
    }
}

void ShopBlock_Banners::OnDrag(const PointerEvent& event) {
    if (event.isDragStart) {
        const Vec2 travel = glm::abs(event.position - event.pressPosition);
        if (banners.size() < 2 || travel.y > travel.x) return event.PassOn();
        snap.Kill();
        // Starts from where the strip is now, which may be halfway through the glide just stopped.
        totalXDrag = bannerContainer->node->AnchoredPosition().x;
    }
    totalXDrag += event.delta.x;
    // Only the strip is clamped, not the total. After a pull 50 past the first banner, the finger
    // has to come back 50 before the strip moves.
    MoveStrip(std::clamp(totalXDrag, -maxCellOffset, 0.0f));
}

void ShopBlock_Banners::OnEndDrag(const PointerEvent& /*event*/) {
    const float x = -singleCellOffset * static_cast<float>(selectedBanner);
    snap = TweenAnchoredX(bannerContainer->node, x, kBannerSnapSeconds);
}

}  // namespace Scripts
