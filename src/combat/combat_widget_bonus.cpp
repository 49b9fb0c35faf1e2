// What raises a win once it is on the result plate: the bet multiplier and the brag.

#include <cmath>

#include "backend/facebook/facebook_manager.h"
#include "backend/records/gifts.h"
#include "backend/request_manager.h"
#include "combat/coin_credit.h"
#include "combat/combat_text.h"
#include "combat/combat_widget.h"
#include "core/analytics/current_level_data.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "engine/particles/particle_system.h"
#include "ui/motion/tween_scale_button.h"

namespace Scripts {
namespace {

constexpr float kPlateVanishSeconds = 0.2f;
constexpr Color kSpentBragColor{145 / 255.0f, 145 / 255.0f, 145 / 255.0f, 1};

}  // namespace

// Running tweens are killed first, because one left over from an earlier win would keep writing
// its own scale or position over the values set here.
void CombatWidget::ResetBottomPlate(std::string text) const {
    KillTweens(bottomBetRoot);
    bottomBetText->SetText(std::move(text));
    bottomBetRoot->SetLocalScale(1);
    bottomBetRoot->SetAnchoredPosition(bottomBetPos);
}

void CombatWidget::LandBottomPlate(const InGameSoundSource& sound) const {
    TweenScale(bottomBetRoot, 0, kPlateVanishSeconds);
    bottomBetHideAnchor->GetInChildren<ParticleSystem>()->Play();
    sound.Play();
}

// Progress is multiplied by the repeat count and wrapped back into 0 to 1, so the gradient is run
// through several times in one tween. With a repeat of 3, progress 0.5 gives 1.5, which wraps to
// 0.5; progress 1 gives 3, which wraps to 0, so the last color is the gradient's first.
Tween CombatWidget::CycleColors(std::function<void(Color)> show) {
    return TweenValue(this, 0, 1, betGradientDuration, [this, show = std::move(show)](float progress) {
        show(CombatText::GradientAt(betGradient, std::fmod(static_cast<float>(betGradientRepeat) * progress, 1.0f)));
    });
}

// The login state picks one of the two buttons, so the player sees either the connect button or
// the brag button.
void CombatWidget::SetUpBrag() const {
    const bool isConnected = FacebookManager::Instance().isLoggedIn();
    connectFBButton->node->SetActive(!isConnected);
    Brag().button->node->SetActive(isConnected);
    bragRateText->SetText(CombatText::PercentMore(Brag().rate));
    SetBragAvailable(true);
}

void CombatWidget::SetBragAvailable(bool isAvailable) const {
    const auto brag = Brag();
    brag.button->interactable = isAvailable;
    brag.button->node->GetInChildren<TweenScaleButton>(true)->SetEnabled(isAvailable);
    brag.button->face->saturation = brag.coins->saturation = isAvailable ? 1 : 0;
    bragRateText->color = isAvailable ? bragRateTextStartColor : kSpentBragColor;
}

void CombatWidget::ConnectFB() {
    FacebookManager::Instance().StartLoginFacebook({}, [] { RequestManager::Relogin(true, true); }, {});
}

// The callback holds a Ref and tests it when called, so an answer that arrives after the widget is
// gone does nothing.
std::function<void()> CombatWidget::BragCallback() {
    return [self = Ref(this)] {
        if (self) self->OnSuccessBrag();
    };
}

void CombatWidget::OnSuccessBrag() {
    // The offer is switched off before the win is updated, so the button cannot be pressed again
    // while that runs.
    SetBragAvailable(false);
    UpdateWinResult();
}

// There are three outcomes: 0 when the reply holds no gifts, nullopt when it holds gifts but none
// of type "coin", and otherwise the number of coins credited.
Task<std::optional<std::int64_t>> CombatWidget::CollectBragBonus() {
    // Read before the request, so that CreditCoins gets the count from when the request went out
    // and not one that changed during the wait.
    const int coinRefreshes = Inventory::Instance().coinRefreshes;
    const auto reply = co_await RequestManager::Instance().CollectForShareGifts();
    if (reply.gifts.empty()) {
        Logger::LogError("Error. No gifts for share");
        co_return 0;
    }
    const auto gift = std::ranges::find(reply.gifts, "coin", &ForShareGifts::Gifts::type);
    if (gift == reply.gifts.end()) co_return std::nullopt;

    CurrentLevelData::Current().incomeGold += gift->count;
    CreditCoins(gift->count, coinRefreshes);
    Logger::Log(fmt::format("UpdateWinResult() forShareCoins = {}", gift->count));
    co_return gift->count;
}

}  // namespace Scripts
