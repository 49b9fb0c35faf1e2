/*
 * Stages a celebration in the order Darken, Begin, End. Darken resets the panel and the
 * background, so it has to come before Begin scales the panel in. End may arrive while Begin is
 * still waiting, and tells it so through isOver. The HUD nodes that Begin hides come back in
 * OnDisable, not in End.
 */
#include "village/completion/celebration.h"

#include "engine/controls/button.h"
#include "engine/tween/tweens.h"
#include "village/completion/confetti.h"
#include "village/overlay/village_widget.h"
#include "village/village_hud.h"

namespace Scripts {

REGISTER_CLASS(Celebration);

void Celebration::Darken() {
    resultContent->SetLocalScale(0);
    shadowBG->color.a = 0;
    shadowBG->node->SetActive(true);
    // The cast keeps this from being an integer division, which would give 0 for 60; the result is
    // about 0.24.
    const float alpha = static_cast<float>(shadowBGTransparency) / 255;
    shadowBGShowTransition.Fade(shadowBG, alpha);
}

Task<> Celebration::Begin() {
    isOver = false;
    VillageHud::Overlay()->completeSound.Play();
    co_await ScalePanel(1);
    // If End was called during the scaling, going on would hide the HUD and start confetti for a
    // celebration that is closing.
    if (isOver) co_return;

    objectToHideOnSwitch = {VillageHud::Toolbar()->shopButton->node};
    for (const auto widget : hiddenWidgets) objectToHideOnSwitch.push_back(UIManager::GetWidgetNode(widget));
    for (const auto& object : objectToHideOnSwitch) object->SetActive(false);
    saluteS = VillageHud::Overlay()->salutesSound.Play(contentTransition.duration);
    confetti->SpawnConfetti();
}

void Celebration::StopSalutes() { saluteS.Stop(fadeDownConfettiSound); }

Task<> Celebration::End() {
    isOver = true;
    // Started before the panel shrinks and awaited last, so both run side by side and End lasts as
    // long as the longer.
    const auto fade = shadowBGHideTransition.Fade(shadowBG, 0);
    co_await ScalePanel(0);
    confetti->HideConfetti();
    co_await fade;
}

Tween Celebration::ScalePanel(float scale) const {
    // Otherwise a scale-in still running would compete with the scale-out for the same node.
    KillTweens(resultContent);
    return contentTransition.Scale(resultContent, scale);
}

void Celebration::OnDisable() {
    // The exchange empties the list, so a second disable reactivates nothing. A node may have been
    // destroyed by then, hence the check.
    for (const auto& object : std::exchange(objectToHideOnSwitch, {})) {
        if (object) object->SetActive(true);
    }
}

}  // namespace Scripts
