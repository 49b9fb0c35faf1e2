/*
 * Gives widgets fixed 32-bit ids, and describes the names so that text can be turned into an id.
 * CompositionRoot::CreateRoot reads each entry's name as one of these enumerators, and UIManager
 * looks widgets up by the ids.
 */
#pragma once

#include <cstdint>

#include "engine/base/enum.h"

namespace Scripts {

/// The ids under which the screen manager registers widgets.
enum class UIWidget : std::int32_t {
    // The values are written out, so reordering or inserting names leaves the others unchanged. A
    // new value must differ from the rest, or two widgets would share one key.
    SlotMachine_Widget = -39183384,
    AllWinsX_Widget = -1510927379,
    SpinsGetting_Widget = -1884099450,
    Attack_Widget = -163360905,
    ShieldWin_Widget = 1762996284,
    Raid_Widget = -140241559,
    EventProgressBar_Widget = -1829716913,
    PetsButton_Widget = -1735369265,
    FreeSpinsButton_Widget = -190301178,
    Pets_Widget = -791611651,
    Clouds = 840910424,
    Village_Widget = -977876201,
    FixVillage_Widget = -266094352,
    VillageGift_Widget = -1707613313,
    BuildMenu_Button = 769582382,
    User_Widget = 330881770,
    TopToolbar_Widget = 573785,
    Coins_Widget = 209846767,
    ToolBarItems_Widget = -1953981000,
    Menu_Widget = -1130753006,
    BuildMenu_Widget = -344428306,
    VillageResult_Widget = -1948132780,
    VillagesMap_Widget = 685821344,
    Notification_Widget = 671766630,
    Shop_Widget = 21486643,
    TapEvent_Widget = -76588454,
};
// Boost.Describe knows only the names listed here, so a new enumerator has to be added to this
// list as well.
BOOST_DESCRIBE_ENUM(UIWidget, SlotMachine_Widget, AllWinsX_Widget, SpinsGetting_Widget, Attack_Widget, ShieldWin_Widget,
                    Raid_Widget, EventProgressBar_Widget, PetsButton_Widget, FreeSpinsButton_Widget, Pets_Widget,
                    Clouds, Village_Widget, FixVillage_Widget, VillageGift_Widget, BuildMenu_Button, User_Widget,
                    TopToolbar_Widget, Coins_Widget, ToolBarItems_Widget, Menu_Widget, BuildMenu_Widget,
                    VillageResult_Widget, VillagesMap_Widget, Notification_Widget, Shop_Widget, TapEvent_Widget)

}  // namespace Scripts
