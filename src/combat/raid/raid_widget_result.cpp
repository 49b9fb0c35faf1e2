/*
 * Runs the end of a raid: it credits the coins, brings in the result panel, multiplies the shown
 * amount by the bet and clears the panel after the OK tap. ShowResult is the main path, and
 * UpdateWinResult replays the multiplying part once a share has brought its bonus. Both move the
 * same bottom bet plate, which RaiseBottomPlate must put in place before MultiplyBetAnimation
 * sends it off.
 */
#include "backend/facebook/facebook_manager.h"
#include "combat/coin_credit.h"
#include "combat/combat_text.h"
#include "combat/raid/raid_widget.h"
#include "core/async/button_awiter.h"
#include "core/logging/logger.h"
#include "core/state/game_params.h"
#include "engine/particles/particle_system.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {
namespace {

// The limit itself already takes the short format; 999,999,998 is the last amount written in the
// big one.
constexpr std::int64_t kShortFormatFrom = 999'999'999;

}  // namespace

Task<> Raid_Widget::ShowResult(RaidPayload raid) {
    // Credited before the first wait, so the payment doesn't depend on the animations. The text
    // starts with the unmultiplied amount: 500 stolen at mul 3 credits 1500 but shows 500 until
    // MultiplyBetAnimation.
    CreditCoins(stolenCoinsAmount * mul, raid.coinRefreshes);
    // Perfect means that no dig came up with 0; an empty list counts as perfect too.
    const bool isPerfect = std::ranges::count(raid.rewards, 0) == 0;
    SetResultText(stolenCoinsAmount, color1);
    Logger::Log("Raid Log: show result 1");
    co_await BringInResult(isPerfect);
    const auto effect = PlayResultEffect();
    Logger::Log("Raid Log: show result 4");
    if (mul > 1) co_await MultiplyBetAnimation(stolenCoinsAmount, stolenCoinsAmount * mul);

    // Taken before the wait for the button, so the time the player spends reading counts. With a
    // minimum of 3 s, a tap after 1 s stops the effect 2 s later, and a tap after 5 s stops it
    // without further delay.
    const double effectEnd = Time::Now() + raidResultFXMinDuration;
    co_await ButtonAwiter(resultOkButton);
    After({effect}, std::max(0.0f, static_cast<float>(effectEnd - Time::Now())), [effect] { effect->Stop(); });
    After({effect}, raidResultFXDuration, [effect] { Destroy(effect->node); });
    // After a quick tap the banner is still springing in, and that would outlast its exit.
    KillTweens(perfectRaid);
    // Started before the panel slides and awaited after it, so both exits run together and the
    // method ends with the longer one.
    const auto banner = isPerfect ? perfectRaidDisappear.Scale(perfectRaid, 0) : Tween();
    co_await resutDisappearTransition.SlideY(resultRoot, resultHidedPosition);
    co_await banner;
}

Task<> Raid_Widget::BringInResult(bool isPerfect) {
    if (mul > 1) {
        RaiseBottomPlate();
        topBetHideTransition.SlideY(topBetRoot, topTextHidedPos);
    }
    uiPlates.Play();
    audience.Play();
    if (!isPerfect) complete.Play();
    // Held rather than awaited at once, so the plate and the stolen amount leave side by side.
    const auto plate = zandorHide.SlideY(userRoot, zandorHidePosition);
    co_await stolenAmountHide.SlideY(stolenAmountRoot, stolenAmountHidePosition);
    co_await plate;
    Logger::Log("Raid Log: show result 2");
    if (isPerfect) {
        perfect.Play();
        // Left running while the panel slides in; ShowResult kills what remains of it before
        // shrinking the banner.
        perfectRaidAppear.Scale(perfectRaid, 1);
    }
    Logger::Log("Raid Log: show result 3");
    co_await resutAppearTransition.SlideY(resultRoot, resultShownPosition);
}

// The effect is a fresh instance, not a pooled one, so the caller has to stop and destroy it, as
// ShowResult does.
Ref<ParticleSystem> Raid_Widget::PlayResultEffect() const {
    const auto effect = Instantiate(raidResultFX, UIManager::Instance().RootCanvasTransform);
    effect->node->SetAsFirstSibling();
    effect->node->SetAnchoredPosition({0, 0});
    effect->Play();
    return effect;
}

void Raid_Widget::SetResultText(std::int64_t amount, Color amountColor) const {
    // The formats are data, hence fmt::runtime; their first argument is the coins and the second
    // the name. Needs a target to be set.
    resultText->SetText(
        fmt::format(fmt::runtime(amount < kShortFormatFrom ? resultTextBigFormat : resultTextShortFormat),
                    CombatText::ColoredCoins(amountColor, amount),
                    CombatText::Colored(color2, CombatText::ShownName(target->username))));
}

// Returns the tween so that the caller chooses: BringInResult lets it run, UpdateWinResult waits
// for it.
Tween Raid_Widget::RaiseBottomPlate() const {
    bottomBetRoot->SetAsFirstSibling();
    return bottomBetToTopTransition.Slide(bottomBetRoot, bottomBetTopAnchor->AnchoredPosition());
}

// `flashing` is shown while the colours cycle and `total` afterwards. ShowResult passes different
// amounts, such as 500 and 1500; UpdateWinResult passes the same one twice, so only the colour
// changes.
Task<> Raid_Widget::MultiplyBetAnimation(std::int64_t flashing, std::int64_t total) {
    winXFly.Play();
    // Uses the duration and delay of the slide below, so that the stretching keeps in step with
    // the flight.
    TweenValue(bottomBetRoot, 0, 1, bottomBetHideTransition.duration, [this](float progress) {
        bottomBetRoot->SetLocalScale({bottomBetScaleX.Evaluate(progress), bottomBetScaleY.Evaluate(progress), 1});
    }).SetDelay(bottomBetHideTransition.delay);
    bottomBetRoot->SetAsLastSibling();
    co_await bottomBetHideTransition.Slide(bottomBetRoot, bottomBetHideAnchor->AnchoredPosition());
    LandBottomPlate(winXApply);
    co_await CycleColors([this, flashing](Color color) { SetResultText(flashing, color); });
    SetResultText(total, CombatText::GradientAt(betGradient, 1));
    bottomBetRoot->SetAsFirstSibling();
}

CombatWidget::BragOffer Raid_Widget::Brag() const {
    return {raidBragButton, raidBragCoins, GameParams::Instance().GIFTS_FOR_SHARE_RAID_MULTIPLIER};
}

void Raid_Widget::RaidBrag() {
    FacebookManager::Instance().FacebookShareLink(FacebookManager::ShareContentType::Raid, BragCallback());
}

Task<> Raid_Widget::UpdateWinResult() {
    const auto bonus = co_await CollectBragBonus();
    if (bonus) {
        ResetBottomPlate(CombatText::PercentMore(Brag().rate));
    } else {
        Logger::LogError("UpdateWinResult(). error = the share brought no coins");
    }
    // Without a bonus the total is just the raid's win: 500 at mul 3 gives 1500, and a bonus of
    // 300 makes it 1800.
    const auto total = stolenCoinsAmount * mul + bonus.value_or(0);
    co_await RaiseBottomPlate();
    co_await MultiplyBetAnimation(total, total);
}

}  // namespace Scripts
