/*
 * Lets the player dig three holes one after another and adds each find to the stolen total. The
 * rewards are known beforehand, so the choice of hole decides only where a find appears, not how
 * much it is. Each dig goes through tap, shovel, result plate and counter, and the next tap is
 * accepted only after the counter has settled. An awake raider pet then digs the first hole still
 * left, for a bonus worked out from the rewards.
 */
#include <cmath>

#include "backend/records/pets.h"
#include "combat/raid/raid_widget.h"
#include "combat/raid/raider_pet.h"
#include "core/format/int_extension.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "engine/animation/animator.h"
#include "engine/graphics/screen.h"
#include "engine/particles/particle_system.h"
#include "village/model/village_preset.h"
#include "village/pets/pet_progress.h"

namespace Scripts {
namespace {

constexpr std::size_t kDigs = 3;
constexpr float kCoinBurstSeconds = 10;

}  // namespace

Task<> Raid_Widget::DiggingSequence(std::vector<std::int64_t> rewards) {
    // A dig that the server says nothing about finds nothing.
    if (rewards.size() < kDigs) rewards.resize(kDigs);
    const auto pet = FindAwakeRaider();
    auto zones = GetHoleZones();

    for (std::size_t dig = 0; dig < kDigs; ++dig) {
        const int hole = co_await ChooseHole(zones);
        // A dug hole can't be chosen again. The zones keep their original numbers, so after hole 2
        // of four is dug, 0, 1 and 3 are left and still point to the right nodes.
        std::erase_if(zones, [hole](const auto& zone) { return zone.second == hole; });
        // The markers vanish from the end: index 2 at the first dig, then 1, then 0. At least
        // three must be set up.
        attemptDisappear.Scale(attempts.at(kDigs - 1 - dig), 0);
        const auto digging = BeginDig(hole);
        // At the last dig without a pet, the hole left over is hidden too. With a pet it stays,
        // since the pet digs there. Either way a fourth hole must exist for front() to be valid.
        if (dig == kDigs - 1 && !pet) {
            Logger::Log("Raid Log: Last Item");
            raidTargetsHide.Scale(Hole(zones.front().second), 0).SetDelay(raidTargetsHide.delay + rt_AppearDelay);
        }
        co_await raidTargetsHide.Scale(Hole(hole), 0);
        PlayShovel();
        co_await WaitAnimation(digging, "Shovel", anim_diggingTime);

        DiggingParticle(rewards[dig], hole);
        PlayDiggingResultSounds(rewards[dig]);
        co_await DiggingResultSequence(rewards[dig]);
        co_await DiggingResultApplySequence(rewards[dig]);
    }
    if (!pet) co_return;
    const auto bonus = RaiderBonus(PetProgress::Of(*pet).Tier().modificator, rewards);
    co_await RunPetDiggingSequence(pet, zones.front().first, zones.front().second, bonus);
}

TapAwaiter::Triggers Raid_Widget::GetHoleZones() const {
    // The side grows with the screen: by the defaults, a width of 1080 gives 200 + 0.1 * 1080 =
    // 308 pixels. The square is centered on the hole.
    const Vec2 size(rt_touchZoneSizePixel + rt_touchZoneSizeScreen * Screen::Width());
    TapAwaiter::Triggers zones;
    for (const auto& hole : RaidTargets()) {
        const Vec2 middle(Camera::Main()->WorldToScreenPoint(hole->Position()));
        zones.emplace_back(Rect{middle - size / 2.0f, size}, static_cast<int>(zones.size()));
    }
    return zones;
}

// The zones are taken by value, so the caller can drop one from its own list afterwards. The
// result is the number of the hole, not its place in the shortened list.
Task<int> Raid_Widget::ChooseHole(TapAwaiter::Triggers zones) {
    const auto choice = std::make_shared<TapAwaiter>(Ref(this), std::move(zones));
    co_await *choice;
    tap.Play();
    onSelectAnyRaidTargetEvent();
    co_return ClickedRect;
}

Ref<Node> Raid_Widget::Hole(int index) const { return villageToRaid->raidTargets.at(index); }

Ref<Animator> Raid_Widget::BeginDig(int hole) {
    // Kept in the member list so that ReturnProps can give it back to the pool when the raid ends.
    const auto dig = diginstances.emplace_back(DynamicPool::Instance().Get(diggingAnimation));
    dig->node->SetPosition(Hole(hole)->Position());
    // One from the pool still shows the pit of an earlier raid.
    dig->Stop();
    return dig;
}

void Raid_Widget::PlayShovel() {
    // The sound plays twice, the second time when the first has finished.
    shovel.Play().OnComplete(this, [this] { shovel.Play(); });
}

void Raid_Widget::DiggingParticle(std::int64_t result, int rectIdx) const {
    if (result <= 0 || !stolenCoins) return;
    const auto burst = DynamicPool::Instance().Get(stolenCoins);
    burst->node->SetPosition(Hole(rectIdx)->Position());
    // The return is delayed by ten seconds, so the burst can play out before the pool hands it on.
    DynamicPool::Instance().Return(burst, kCoinBurstSeconds);
    Quake(villageToRaid);
}

void Raid_Widget::PlayDiggingResultSounds(std::int64_t result) const { (result > 0 ? coins : noCoins).Play(); }

Task<> Raid_Widget::DiggingResultSequence(std::int64_t result) {
    diggingResultText->SetText(IntExtension::GetCoinsFormated(result));
    // Scaled to zero before it is activated, or the plate would flash at full size before it
    // grows.
    diggingResultRoot->SetLocalScale(0);
    diggingResultRoot->SetActive(true);
    coinsResultRoot->SetActive(result > 0);
    emptyResultRoot->SetActive(result == 0);
    co_await (result > 0 ? diggingResultShow : diggingResultEmptyShow).Scale(diggingResultRoot, 1);
}

Task<> Raid_Widget::DiggingResultApplySequence(std::int64_t result) {
    if (result > 0) {
        coinsFly.Play();
        // The flight is not awaited, so the plate shrinks while it moves toward the counter.
        diggingResultTransition.Move(diggingResultRoot, stolenAmountAnchor->Position());
    }
    co_await (result > 0 ? diggingResultHide : diggingResultEmptyHide).Scale(diggingResultRoot, 0);
    FlashCounter();
    if (result > 0) {
        coinsAdd.Play();
        co_await AnimateInventoryCoins(stolenCoinsAmount + result, stolenCoinsAddDuration);
    }
    for (const auto& part : {stolenAmountBlink->node, diggingResultRoot, coinsResultRoot, emptyResultRoot}) {
        part->SetActive(false);
    }
    // The flight may outlast the shrinking. It has to be stopped before the position is reset, or
    // it would drag the plate away again.
    KillTweens(diggingResultRoot);
    diggingResultRoot->SetAnchoredPosition(diggingResultRootPos);
}

void Raid_Widget::FlashCounter() {
    // The blink starts fully transparent, fades in and, once that is done, fades out again.
    stolenAmountBlink->color = Color().WithAlpha(0);
    stolenAmountBlink->node->SetActive(true);
    stolenCoinsBlink.Fade(stolenAmountBlink, 1).OnComplete(this, [this] {
        stolenCoinsBlink.Fade(stolenAmountBlink, 0);
    });
}

Task<> Raid_Widget::AnimateInventoryCoins(std::int64_t amountTo, float duration) {
    constexpr float kCountingShare = 0.8f;
    const float seconds = duration > 0 ? duration * kCountingShare : 1;
    const auto from = stolenCoinsAmount;
    auto last = from;
    float progress = duration == 0 ? 1 : 0;
    while (progress < 1) {
        progress += Time::Delta() / seconds;
        // From 1000 to 1500, progress 0.5 shows 1250.
        const std::int64_t shown = from + std::llrint(progress * static_cast<float>(amountTo - from));
        // A change of a single coin is not drawn, which saves rebuilding the text in slow counts.
        if (std::abs(shown - last) > 1) {
            last = shown;
            stolenAmountText->SetText(IntExtension::GetCoinsFormated(shown));
        }
        co_await NextFrame();
    }
    // The last step can take progress past 1, so the final text comes from the target amount and
    // not from the calculation.
    stolenAmountText->SetText(IntExtension::GetCoinsFormated(amountTo));
    stolenCoinsAmount = amountTo;
}

}  // namespace Scripts
