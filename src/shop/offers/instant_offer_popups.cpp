/*
 * Runs the popups that sell one lot on the spot. On showing, a popup picks its lot from the
 * current shop by a word in the id and fills in the reward and the price. The buy button leads
 * through the purchase manager either to the popup's own ending or to a failure popup, which
 * leaves the offer open. Buying and leaving share one busy flag, so a tap on either is ignored
 * while one of them is under way.
 */
#include "shop/offers/instant_offer_popups.h"

#include "core/async/awaiters.h"
#include "core/format/int_extension.h"
#include "core/format/time_span.h"
#include "core/logging/logger.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "shop/purchasing/purchase_manager.h"
#include "shop/purchasing/purchase_popups.h"
#include "slots/slot_machine_widget.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(InstantOfferCoins_Popup);
REGISTER_CLASS(InstantOfferSpins_Popup);

void InstantOffer_Popup::Awake() { exitButton->onClick.Add(this, &InstantOffer_Popup::Exit); }

Task<> InstantOffer_Popup::Exit() {
    if (isBusy) co_return;
    const auto busy = Hold(isBusy);
    co_await Hide();
}

// Works on its own copy of the lot, which stays the same through the whole purchase even if the
// popup picks another.
Task<> InstantOffer_Popup::Buy(ShopLot lot) {
    if (isBusy) co_return;
    const auto busy = Hold(isBusy);
    const auto locker = PurchaseManager::HoldFocusLocker();
    OnBuyingChanged(true);
    // Runs on every way out, an exception included, so the buttons do not stay disabled. Locals go
    // in reverse order, so this happens while isBusy is still held.
    const auto reopen = Finally([this] { OnBuyingChanged(false); });

    if (co_await PurchaseManager::Instance().Buy(lot, true)) {
        // isBusy is still set here, so an override has to call Hide() itself; Exit() would return
        // at once.
        co_await OnSuccessPurchase();
    } else {
        FailPurchase_Popup::Initialize()->Show();
    }
}

void InstantOfferLot_Popup::Awake() {
    InstantOffer_Popup::Awake();
    // Reads the member at the time of the click, so it buys the lot picked at the latest showing.
    buyButton->onClick.Add(this, [this] { Buy(lot); });
}

bool InstantOfferLot_Popup::PickLot(std::string_view word) {
    const auto& lots = Inventory::Instance().currentShop.shopInstantOffers;
    // The first match wins: among "coins_1" and "coins_2", the word "coins" takes "coins_1".
    const auto found = std::ranges::find_if(
        lots, [word](const ShopLot& each) { return each.shopItemId.find(word) != std::string::npos; });
    // Set in both cases, so a button disabled for want of a lot works again once a later showing
    // finds one.
    buyButton->interactable = found != lots.end();
    if (found == lots.end()) {
        Logger::LogError("shopInstantOffers is empty!");
        rewardText->SetText("");
        priceText->SetText("");
        return false;
    }
    lot = *found;
    priceText->SetText(PurchaseManager::Instance().GetProductPrice(lot.androidId));
    return true;
}

Ref<InstantOfferCoins_Popup> InstantOfferCoins_Popup::Initialize(Callback onHideComplete) {
    if (*_instance) return nullptr;
    return *_instance = CreateWithCallback<InstantOfferCoins_Popup>(std::move(onHideComplete));
}

Task<> InstantOfferCoins_Popup::OnShow() {
    if (PickLot("coins")) {
        rewardText->SetText("+" + IntExtension::GetCoinsFormated(lot.count));
        additionalOpenSoundKey.Play();
    }
    return Popup::OnShow();
}

// The instance is cleared as hiding starts, so a new popup can be created while this one is still
// on its way out.
Task<> InstantOfferCoins_Popup::OnHide() {
    *_instance = nullptr;
    return Popup::OnHide();
}

Task<> InstantOfferCoins_Popup::OnSuccessPurchase() {
    UIManager::GetWidget<CoinsCounter_Widget>(UIWidget::Coins_Widget)->AddCoinsAnimated(lot.count);
    return Hide();
}

Task<> InstantOfferSpins_Popup::OnShow() {
    if (PickLot("spins")) rewardText->SetText(fmt::format("+{}", lot.count));
    RefreshTimer(refresh.Restart());
    return Popup::OnShow();
}

// Reads the slot machine's timer afresh each second instead of counting down itself, so the label
// cannot drift from it. At zero the label is hidden and the loop ends until the next showing.
Task<> InstantOfferSpins_Popup::RefreshTimer(CancellationToken token) {
    while (true) {
        const auto timerValue = SlotMachine_Widget::Find()->TimerValue();
        timerText->node->SetActive(timerValue > 0);
        if (timerValue <= 0) co_return;
        timerText->SetText(fmt::format("OR WAIT {} MINUTES FOR {} SPINS", FormatMinutesSeconds(TimeSpan(timerValue)),
                                       GameParams::Instance().COUNT_TO_ADD_SPIN));
        co_await Awaiters::DelaySeconds(1, token);
    }
}

}  // namespace Scripts
