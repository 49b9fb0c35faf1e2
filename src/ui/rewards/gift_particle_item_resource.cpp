/*
 * Shows a reward's count, plays its particles and adds the amount to the client's numbers.
 * SetupGift has to come first, since it stores the reward that ApplyToCounter reads;
 * SetCreditedCount can then change the amount until the credit is made. RunApplySequence sets the
 * pace: it lines up the anchors, starts the particles and, after a delay, makes the credit.
 */
#include "ui/rewards/gift_particle_item_resource.h"

#include <boost/algorithm/string/predicate.hpp>

#include "core/async/awaiters.h"
#include "core/format/int_extension.h"
#include "core/state/inventory.h"
#include "ui/hooks.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(GiftParticleItemResource);

void GiftParticleItemResource::ParticleAnchorTarget::Reset() {
    // Stored before AlignAnchors first moves the node. Without the reset, the shifts of repeated
    // runs would add up.
    if (!startLocalPosition) startLocalPosition = transform->LocalPosition();
    transform->SetLocalPosition(*startLocalPosition);
}

void GiftParticleItemResource::SetupGift(const Reward& reward) {
    myReward = reward;
    if (counter) counter->SetText(IntExtension::CutCountFormat(reward.count));

    const auto emitter = particles->node;
    if (rescaleParticle) emitter->SetLocalScale(1.0f / UIManager::Instance().PopupCanvas()->node->LocalScale());
    // Works on the scale set above: a canvas at 0.5 gives the emitter 2, and an override of 4 then
    // brings it to 0.5.
    if (std::abs(scaleOverride + 1) > 0.0001f) emitter->SetLocalScale(emitter->LocalScale() / scaleOverride);
}

Task<> GiftParticleItemResource::Downscale() {
    // Back to full size first, so that the shrinking also plays after DownscaleNow.
    uiContent->SetLocalScale(1);
    return uiDownscale.Scale(uiContent, 0).AsTask();
}

Task<> GiftParticleItemResource::RunApplySequence() {
    AlignAnchors();
    co_await Awaiters::DelaySeconds(particlesDelay);
    particles->Play();
    particlesSound.Play();
    if (!applyToCounter) {
        // Waits as long as the crediting path does: with the default delays, 4 seconds from the
        // start of the particles.
        co_await Awaiters::DelaySeconds(particlesSequenceDelay + counterApplyDelay);
        co_return;
    }
    Log::Info("Play particle " + node->name);
    co_await Awaiters::DelaySeconds(counterApplyDelay);
    Log::Info("Apply to counter " + node->name);
    ApplyToCounter();
    co_await Awaiters::DelaySeconds(particlesSequenceDelay);
    Log::Info("Finish particle sequence " + node->name);
}

void GiftParticleItemResource::ApplyToCounter() const {
    const auto mentions = [key = myReward.TypeForTable()](const char* word) { return boost::icontains(key, word); };
    const auto credit = [this](auto& amount) { amount.SetValue(amount.Value() + static_cast<int>(myReward.count)); };
    auto& inventory = Inventory::Instance();
    // Case is ignored, and a key that mentions none of the four words credits nothing.
    if (mentions("coin")) {
        UIHooks::Get().AddCoinsAnimated(myReward.count);
    } else if (mentions("spin")) {
        credit(inventory.Spins);
    } else if (mentions("exp")) {
        credit(inventory.PetsExpElixirVolume);
    } else if (mentions("food")) {
        credit(inventory.PetsPremiumFoodPacksCount);
    }
}

void GiftParticleItemResource::AlignAnchors() {
    // The step is divided by the number of gaps, so it takes at least two anchors.
    if (anchors.size() < 2) return;
    const auto canvas = UIManager::Instance().PopupCanvas()->node;
    const Vec3 target = canvas->ToWorld({canvas->Size() * screenAnchor + pixelOffset, 0});
    for (auto& anchor : anchors) anchor.Reset();

    // Measured after the resets. With three anchors, the last at x 100 and the target at 300, the
    // step is 100: the anchors move by 0, 100 and 200, and the last lands on the target.
    const Vec3 step = (target - anchors.back().transform->Position()) / static_cast<float>(anchors.size() - 1);
    for (float steps = 0; const auto& anchor : anchors) {
        anchor.transform->SetPosition(anchor.transform->Position() + step * steps++);
    }
}

}  // namespace Scripts
