#pragma once

#include "core/state/inventory.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/hud/top_toolbar_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

class BuildMenu_Widget;
class FixVillage_Widget;
class Village_Widget;
class VillagesMap_Widget;

/// The pieces of the interface that the village's flows work with.
namespace VillageHud {

Ref<Village_Widget> Overlay();
Ref<FixVillage_Widget> Markers();
Ref<BuildMenu_Widget> BuildMenu();
Ref<VillagesMap_Widget> Map();
Ref<TopToolbar_Widget> Toolbar();
Ref<CoinsCounter_Widget> Coins();

/// Swallows the player's input for as long as the guard lives.
Guard LockScreen();

/// Asks again until the player is there, since a switch is refused while the reels turn or rewards fly.
Task<> InsistOnScreen(UIScreen screen, std::function<void()> onComplete = {});

/// Opens the offer of coins, unless it is open or the first-play tutorial is unfinished.
void OfferCoins();

}  // namespace VillageHud
}  // namespace Scripts
