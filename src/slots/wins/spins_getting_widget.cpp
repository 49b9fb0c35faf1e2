/*
 * Stages a win of spins over the machine with borrowed nodes: pooled copies of the pot and the
 * lightning, and the machine's own counter, lifted above the backdrop. Process holds a guard for
 * each, so that leaving it, even by an exception, gives everything back.
 */
#include "slots/wins/spins_getting_widget.h"

#include "core/pool/dynamic_pool.h"
#include "engine/canvas/image.h"
#include "engine/tween/tweens.h"
#include "slots/slot_machine_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(SpinsGetting_Widget);

void SpinsGetting_Widget::Start() {
    // Keeps the designed alpha for the fade in OnShow and leaves the backdrop clear until then.
    bg_alpha = std::exchange(background->color.a, 0);
    background->raycastTarget = false;
    UIManager::Instance().Disable(UIWidget::SpinsGetting_Widget);
}

void SpinsGetting_Widget::OnShow() {
    Widget::OnShow();
    background->raycastTarget = true;
    TweenFade(background, bg_alpha, backgroundFadeDuration);
    spinsAppearSound.Play();
}

Task<> SpinsGetting_Widget::Process() {
    BeginOverrideSort(1);
    const auto raised = Finally([this] {
        background->raycastTarget = false;
        EndOverrideSort();
    });
    const auto pot = Place(potTemplate);
    co_await Delay(lightningDelay);

    const auto counter = Lift(SlotMachine_Widget::Find()->spinsNumberLightning);
    const auto lightning = Place(lightningTemplate);
    spinsLightSound.Play();
    // With the defaults this waits 1 + 1 - 0.25 = 1.75 seconds, so the fade ends 2 seconds after
    // the lightning struck.
    co_await Delay(lightingUIDelay + disappairDelay - backgroundFadeDuration);
    co_await TweenFade(background, 0, backgroundFadeDuration);
}

Guard SpinsGetting_Widget::Place(const Ref<Node>& source) {
    const Ref<DynamicPool> pool = &DynamicPool::Instance();
    const auto instance = pool->Get(source, node);
    instance->SetAnchoredPosition(source->AnchoredPosition());
    return Finally([pool, instance] { pool->Return(instance); });
}

Guard SpinsGetting_Widget::Lift(const Ref<Node>& part) {
    auto lifted =
        Finally([part, home = part->Parent(), order = part->SiblingIndex(), place = part->AnchoredPosition()] {
            // The parent comes first, because the sibling index and the anchored position are
            // relative to it.
            part->SetParent(home);
            part->SetSiblingIndex(order);
            part->SetAnchoredPosition(place);
        });
    part->SetParent(node, true);
    return lifted;
}

}  // namespace Scripts
