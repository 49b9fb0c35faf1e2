/*
 * Sends a line of coin particles from a popup to the coin counter. The line is placed on an effect
 * stage, aimed, played for a fixed time and returned to the pool, while the counter's update runs
 * on a delay of its own.
 */
#include "social/rewards/coin_line_popup.h"

#include "core/pool/dynamic_pool.h"
#include "engine/canvas/coordinates.h"
#include "engine/particles/particle_system.h"
#include "slots/wins/effect_stage.h"
#include "ui/controls/item_pointer.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {

constexpr float kCoinLineSeconds = 3;

void AimCoinLine(ItemPointer& line, Vec3 target) {
    line.node->SetRotation(glm::quatLookAtLH(glm::normalize(target - line.node->Position()), Vec3(0, 0, 1)));
    // The line has to be turned first, so that the target lies on its z axis. A target at z = 30
    // with the end point at 10 gives a lifetime of 3.
    line.GetPointer<ParticleSystem>("Coins_Line")->lifetime =
        line.node->ToLocal(target).z / line.GetPointer<Node>("EndPoint")->LocalPosition().z;
}

}  // namespace

Task<> CoinLinePopup::PlayCoinsFX(InventoryUpdateTask fetch, float coinsApplyDelay) {
    const auto counter = UIManager::GetWidget<CoinsCounter_Widget>(UIWidget::Coins_Widget);
    const EffectStage stage(coinsParticle->node->layer, coinsParticleLayer, coinParticleDistance);
    const auto line = stage.Place(coinsParticle->node);
    AimCoinLine(*line->Get<ItemPointer>(), stage.PointUnder(ScreenPointOf(*counter->coinSymbol)));
    line->Get<ParticleSystem>()->Play();

    // Two gifts collected in a row fetch the coins twice, and the first reply may be the later one.
    fetch.flags = InventoryFlags::coins;
    // The flags were narrowed on this method's own copy, so the caller's update keeps its own.
    After({counter}, coinsApplyDelay, [fetch] { fetch.ApplyToVisual(); });
    co_await Delay(kCoinLineSeconds);
    DynamicPool::Instance().Return(line);
}

}  // namespace Scripts
