/*
 * Shows a gain of experience: particles first, then a filling bar, with a celebration for each
 * level completed on the way. AddExp frames the run, BarRoutine does the arithmetic on its own
 * copy of the progress, and UILevelUpSequence drives the overlay. The copy starts from the frozen
 * progress if CacheExp was called, and otherwise from the pet as it stands.
 */
#include "backend/records/pets.h"
#include "core/async/awaiters.h"
#include "core/logging/logger.h"
#include "village/pets/pet_visuals.h"
#include "village/pets/table_pets.h"

namespace Scripts {

void PetVisuals::CacheExp() { cachedProgress = PetProgress::Of(*currentState); }

Task<bool> PetVisuals::AddExp(std::int64_t amount, Ref<BarCounter> bar, Ref<ParticleSystem> particles,
                              bool isWithoutWidget) {
    const auto thaw = Finally([this] { ReleaseExp(); });
    if (isWithoutWidget) {
        for (const auto& effect : petLevelUpFx) effect->Play();
    }
    if (particles) particles->Play();
    co_await Awaiters::DelaySeconds(xpPotionButtonFxDuration);
    co_return co_await BarRoutine(amount, bar, isWithoutWidget);
}

Task<bool> PetVisuals::BarRoutine(std::int64_t reward, Ref<BarCounter> bar, bool isWithoutWidget) {
    auto shown = cachedProgress ? *cachedProgress : PetProgress::Of(*currentState);
    // Runs when the routine ends. The pet is captured now, so a SetPet during the animation cannot
    // send the result to another pet, and so is the frozen flag, since the cache may be released
    // meanwhile.
    const auto keep = Finally([&shown, pet = currentState, isFrozen = cachedProgress.has_value()] {
        // A frozen gain is one that the server has counted already.
        if (!isFrozen) std::tie(pet->level, pet->exp) = std::tie(shown.level, shown.exp);
    });

    bool levelUp = false;
    // Caps count from level 0, so each pass takes off only what the level still lacked. With caps
    // of 100 and 250, 80 experience and a reward of 200, the first pass uses 20 and the second
    // 150. The remaining 30 go to the third level, if that is not the last.
    while (!shown.IsLastLevel() && shown.CurrentExp() + reward >= shown.CurrentCap()) {
        Logger::Log(fmt::format("Run LevelUp Sequence. nextCount: {}. CurrentCap: {}. Level: {}. reward: {}",
                                shown.CurrentExp() + reward, shown.CurrentCap(), shown.level, reward));
        co_await bar->RunCounterTask(shown.CurrentCap());

        const auto completed = shown.Tier();
        reward -= completed.levelUpExpCap - shown.exp;
        shown.exp = completed.levelUpExpCap;
        ++shown.level;
        levelUp = true;
        if (shown.IsLastLevel()) bar->SetCounterAsMax();

        levelUpParticle->Play();
        levelUpSound.Play();
        // The stars belong to the level just completed, the modificator to the one just reached.
        // The bar is not cleared until both the figure and the overlay have finished.
        co_await WhenAll({PlayLevelUp(), UILevelUpSequence(shown.level + 1, completed.stars, shown.Tier().modificator,
                                                           isWithoutWidget)});
        // No further cap is left to fill, so the routine ends here with the bar full and the rest
        // of the reward unused.
        if (shown.IsLastLevel()) {
            ShowLevel(shown);
            co_return true;
        }

        co_await Awaiters::DelaySeconds(barClearDelay);
        bar->SetMaxCount(shown.CurrentCap());
        bar->SetCounter(0);
        ShowLevel(shown);
        co_await Awaiters::DelaySeconds(barStepDelay);
    }
    shown.exp += reward;
    co_await bar->RunCounterTask(shown.CurrentExp());
    co_return levelUp;
}

Task<> PetVisuals::UILevelUpSequence(int level, int stars, int nextReward, bool isWithoutWidget) {
    lvlUp_root->SetActive(true);
    lvlUp_rewardCounterText->color.a = 0;
    const std::vector<Ref<Graphic>> banner{lvlUp_label, lvlUp_back, lvlUp_levelText, lvlUp_starsText, lvlUp_star};
    for (const auto& part : banner) part->color = Color{}.WithAlpha(0);
    // Without the widget the small bar makes way for the overlay, and is faded in again at the
    // end.
    if (isWithoutWidget) co_await TweenFade(expBarFade, 0, expBarFadeIn);

    co_await AnnounceLevel(level, stars);
    Tween lastFade;
    for (const auto& part : banner) lastFade = TweenFade(part, 0, lvlUp_fadeOutDuration);
    // All these fades start together and last equally long, so waiting for the last one covers the
    // whole banner.
    co_await lastFade;

    lvlUp_rewardCounterText->SetText(
        fmt::format(fmt::runtime(currentVisual->lvlUp_rewardCounterTextFormat), nextReward));
    co_await lvlUp_rewardCounterAppear.DoHorizontal(lvlUp_rewardCounterText);
    co_await lvlUp_rewardCounterDisappear.DoHorizontalBack(lvlUp_rewardCounterText);

    lvlUp_root->SetActive(false);
    if (isWithoutWidget) co_await ExpBar(true);
}

Task<> PetVisuals::AnnounceLevel(int level, int stars) {
    co_await WhenAll({lvlUp_levelUpAppear.Do(lvlUp_label), lvlUp_lvlUpBackFade.Do(lvlUp_back)});

    // The formats are fields, so they are checked only when used, and a malformed one throws here.
    lvlUp_levelText->SetText(fmt::format(fmt::runtime(lvlUp_levelTextFormat), level));
    lvlUp_starsText->SetText(fmt::format(fmt::runtime(lvlUp_starsTextFormat), stars));
    co_await WhenAll({lvlUp_levelCounterAppear.Do(lvlUp_levelText), lvlUp_starLabelAppear.Do(lvlUp_starsText),
                      lvlUp_starsCounterAppear.Do(lvlUp_star)});

    co_await Awaiters::DelaySeconds(lvlUp_starParticleDelay);
    if (lvlUp_starParticle) lvlUp_starParticle->Play();
    co_await Awaiters::DelaySeconds(lvlUp_fadeOutDelay);
}

}  // namespace Scripts
