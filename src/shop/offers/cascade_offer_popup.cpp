#include "shop/offers/cascade_offer_popup.h"

#include "backend/request_manager.h"
#include "core/async/awaiters.h"
#include "core/logging/logger.h"
#include "engine/animation/animator.h"
#include "shop/offers/cascade_offer_item.h"
#include "shop/offers/special_offer_behaviour.h"
#include "shop/offers/special_offer_settings.h"
#include "shop/offers/special_offer_visuals.h"
#include "ui/motion/anim_event_catcher.h"

namespace Scripts {

namespace {
// The popup is out of sight but still covers the screen, so the sequence has to go on even without the next step.
Task<> FetchNextCascadeStep() {
    try {
        co_await SpecialOfferSettings::Instance().GetAndSetupSpecialOffers(SpecialOfferPlace::shop);
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
}
}  // namespace

REGISTER_CLASS(CascadeOffer_Popup);

void CascadeOffer_Popup::Awake() {
    SpecialOffer_Popup::Awake();
    eventsListener->Callback.Add(this, &CascadeOffer_Popup::OnAnimEvent);
}

void CascadeOffer_Popup::OnDisable() {
    for (const auto& [name, listener] : std::exchange(AnimEventsListeners, {})) listener.Cancel();
}

void CascadeOffer_Popup::OnAnimEvent(const std::string& name) {
    if (const auto listener = AnimEventsListeners.extract(name)) listener.mapped().Complete();
}

Task<> CascadeOffer_Popup::OnShow() {
    mainAnimator->Play(appearStateName);
    headerAnimator->Play(appearStateName);
    return SpecialOffer_Popup::OnShow();
}

Task<> CascadeOffer_Popup::OnHide() {
    headerAnimator->Play(disappearStateName);
    mainAnimator->Play(disappearStateName);
    return WhenAll({SpecialOffer_Popup::OnHide(), Awaiters::DelaySeconds(mainAnimator->Length(disappearStateName))});
}

void CascadeOffer_Popup::SetRewardData(const SpecialOfferPayload& data) {
    const auto& cascade = dynamic_cast<const CascadeOfferBehaviour&>(*offerBeh);
    // Near the top of the ladder, the server pads the record with steps that can no longer be reached.
    auto stepsLeft = std::ssize(data.shopLots);
    if (data.maxCount != 0) stepsLeft = std::min<std::ptrdiff_t>(stepsLeft, data.maxCount - data.curCount);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool hasStep = std::cmp_less(i, stepsLeft);
        items[i]->node->SetActive(hasStep);
        if (hasStep) items[i]->SetReward(cascade, i, data.shopLots[i]);
    }
    rewards = data.shopLots.at(0).rewards;
}

Task<> CascadeOffer_Popup::OnSuccessPurchase() {
    const auto cascade = std::dynamic_pointer_cast<CascadeOfferBehaviour>(offerBeh);
    const auto busy = Hold(isBisy);
    auto countStep = Finally([cascade] { cascade->OnSuccessPurchase(); });

    // A popup closed while the store was busy plays no clip any more, yet the step is bought and its rewards arrive.
    const bool wasClosed = IsHideRequested();
    if (!wasClosed) {
        OnHide();
        co_await NextAnimEvent("Disappear");
    }
    co_await visuals->OnSuccessPurchase(FetchNextCascadeStep, rewards);
    SetAvailable();
    if (wasClosed) co_return;
    if (cascade->offerWasEnded) {
        co_await Hide();
        co_return;
    }

    Show();
    co_await NextAnimEvent("Appear");
    mainAnimator->Play(moveStateName);
    co_await NextAnimEvent("Refresh");
    countStep.Release();
    SetRewardData(*cascade->offerData);
    RequestManager::Instance().GetInventory();
}

}  // namespace Scripts
