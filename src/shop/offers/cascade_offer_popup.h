#pragma once

#include "shop/offers/special_offer_popup.h"

namespace engine {
class Animator;
}

namespace Scripts {

class AnimEventCatcher;
class CascadeOffer_Item;

/// Shows a cascade's next steps, of which the first is on sale. After a purchase it steps aside for the rewards, comes
/// back and moves the ladder up.
class CascadeOffer_Popup : public SpecialOffer_Popup {
public:
    /// From the top.
    std::vector<Ref<CascadeOffer_Item>> items;
    Ref<Animator> mainAnimator;
    Ref<Animator> headerAnimator;
    /// The body's clips raise "Appear" and "Disappear" at their ends, and "Refresh" where the steps are to be replaced.
    Ref<AnimEventCatcher> eventsListener;
    std::string appearStateName = "Appear";
    std::string disappearStateName = "Disappear";
    std::string moveStateName = "Move";
    FIELDS_AFTER(SpecialOffer_Popup, items, mainAnimator, headerAnimator, eventsListener, appearStateName,
                 disappearStateName, moveStateName)

protected:
    void Awake() override;
    /// Ends a purchase sequence that waits for a clip.
    void OnDisable() override;
    Task<> OnShow() override;
    Task<> OnHide() override;

    void SetRewardData(const SpecialOfferPayload& data) override;
    Task<> OnSuccessPurchase() override;

private:
    Task<> NextAnimEvent(const std::string& name) { return AnimEventsListeners[name].AsTask(); }
    void OnAnimEvent(const std::string& name);

    std::map<std::string, Completion<>> AnimEventsListeners;
};

}  // namespace Scripts
