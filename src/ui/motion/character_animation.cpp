/*
 * Runs the idle, wave and wink clips on one animator. Winks have a layer of their own, so they can
 * play while the idle goes on. Enabling starts the idle after a short wait, Update counts down to
 * the next wink, and a switch to the village from one of the trigger screens sets off the wave.
 */
#include "ui/motion/character_animation.h"

#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {
constexpr int kWinkLayer = 1;
}  // namespace

REGISTER_CLASS(CharacterAnimation);

void CharacterAnimation::Awake() {
    skeletonAnimation = node->Get<Animator>();
    // Without a UI manager the character still idles and winks, but no screen switch makes it
    // wave.
    if (!UIManager::hasInstance()) return;
    UIManager::Instance().OnScreenSwitchComplete.Add(this, &CharacterAnimation::OnScreenSwitch);
}

void CharacterAnimation::OnEnable() { StartIdle(idleStart.Restart()); }

Task<> CharacterAnimation::StartIdle(CancellationToken token) {
    constexpr int kFramesBeforeIdle = 2;
    co_await WaitFrames(kFramesBeforeIdle, token);
    // A popup may have had its guide wave in the meantime, and the wave goes back to idle by itself.
    if (wave.empty() || skeletonAnimation->CurrentClip() != wave) skeletonAnimation->Play(idle, {.loop = true});
    winkTimer = DrawWinkInterval();
}

void CharacterAnimation::Update() {
    if (wink.empty()) return;
    winkTimer -= Time::Delta();
    if (winkTimer > 0) return;
    // Added rather than assigned, to carry over the overshoot: at -0.02 a draw of 3 gives 2.98.
    winkTimer += DrawWinkInterval();
    skeletonAnimation->Play(wink, {.layer = kWinkLayer, .loop = false});
}

void CharacterAnimation::OnScreenSwitch(UIScreen from, UIScreen to) {
    if (to == UIScreen::Village && std::ranges::count(UIManager::Instance().waveAnimationTriggers, from) > 0) Wave();
}

void CharacterAnimation::Wave() {
    if (wave.empty() || !node->IsActiveInHierarchy()) return;
    // Ends a wink in progress, which would otherwise play on over the wave.
    skeletonAnimation->Stop(kWinkLayer);
    skeletonAnimation->Play(wave, {.loop = false});
    skeletonAnimation->Queue(idle, {.loop = true});
}

}  // namespace Scripts
